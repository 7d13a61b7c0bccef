#include "server/LocalServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <zlib.h>

#include <map>

#include "base/Strings.h"

using httplib::Request;
using httplib::Response;

namespace {

enum Status { NoContent = 204, BadRequest = 400, NotFound = 404, LengthRequired = 411 };

const std::string viewerPath = "/test/Dexhall/LogDownLoader/";
const std::string receiverPattern = viewerPath + R"(receiver\.php)";
const std::string promotionPath = "/PopupAd/";
const std::string promotionReply = "api.php";

struct Placeholder {
    const char* pathStart;
    const char* page;
    const char* setting;
};

constexpr Placeholder placeholders[] = {
    {"/store/", "Android store page", "DEXHALL_ANDROID_STORE"},
    {"/jp/app/id", "iOS store page", "DEXHALL_IOS_STORE"},
    {"/sponsor", "sponsor page", "DEXHALL_SPONSOR"},
};

const char* ContentType(const std::string& fileName) {
    static const std::map<std::string, const char*> types = {
        {".css", "text/css"},          {".html", "text/html; charset=utf-8"},
        {".jpeg", "image/jpeg"},       {".jpg", "image/jpeg"},
        {".js", "text/javascript"},    {".json", "application/json"},
        {".php", "application/json"},  {".png", "image/png"},
        {".svg", "image/svg+xml"},     {".txt", "text/plain; charset=utf-8"},
        {".wasm", "application/wasm"},
    };
    const auto found = types.find(std::filesystem::path(fileName).extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

std::string Gzip(std::string bytes) {
    constexpr int gzipWindowBits = MAX_WBITS + 16;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = packed.size();
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

// The library would leave WebAssembly uncompressed and spend seconds on the rest, so we compress, and hand
// it the bytes through a provider, which it passes on untouched.
void Send(const Request& request, Response& response, std::string bytes, const char* contentType) {
    if (bytes.empty()) return response.set_content("", contentType);
    if (request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos) {
        bytes = Gzip(std::move(bytes));
        response.set_header("Content-Encoding", "gzip");
    }
    const std::size_t size = bytes.size();
    response.set_content_provider(
        size, contentType, [bytes = std::move(bytes)](size_t offset, size_t length, httplib::DataSink& sink) {
            // The range is the client's, and nobody has checked it yet.
            return offset <= bytes.size() && length <= bytes.size() - offset &&
                   sink.write(bytes.data() + offset, length);
        });
}

std::string EscapeHtml(std::string text) {
    return ReplaceAll(ReplaceAll(ReplaceAll(std::move(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

void SendPage(const Request& request, Response& response, const std::string& text) {
    constexpr const char* page = R"(<!doctype html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>Dexhall</title>
<body style="margin: 24px; background: #0e141b; color: #f2f5f7">
<pre style="font-size: 15px; line-height: 1.5; white-space: pre-wrap">{}</pre>
)";
    Send(request, response, fmt::format(page, EscapeHtml(text)), ContentType("page.html"));
}

void SendNotFound(const Request& request, Response& response) {
    response.status = NotFound;
    SendPage(request, response, "There is nothing at this address.");
}

void SendFile(const Request& request, Response& response, const ServedFolder& folder,
              const std::string& name) {
    auto bytes = folder.Read(name);
    if (!bytes) return SendNotFound(request, response);
    Send(request, response, std::move(*bytes), ContentType(name));
}

// The game may be served from another host than the one that it asks for promotions and sends logs to.
void AllowAnyOrigin(Response& response) {
    response.set_header("Access-Control-Allow-Origin", "*");
}

// The library's bound on a body holds only when the length is declared, and is the unpacked length.
bool HasPlainLength(const Request& request) {
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding");
}

}  // namespace

LocalServer::LocalServer(const ServerOptions& options)
    : site(options.site),
      promotion(options.promotion),
      logs(options.logs),
      listener(options.host, options.port, [this](httplib::Server& server) { AddRoutes(server); }) {}

void LocalServer::AddRoutes(httplib::Server& server) {
    using Outcome = httplib::Server::HandlerResponse;
    server.set_payload_max_length(maxUploadBytes);
    server.set_default_headers({{"Cache-Control", "no-cache"}, {"X-Content-Type-Options", "nosniff"}});
    server.set_pre_routing_handler([this](const Request& request, Response& response) {
        if (request.method == "GET" || request.method == "HEAD") {
            Get(request, response);
        } else if (HasPlainLength(request)) {
            return Outcome::Unhandled;
        } else {
            response.status = LengthRequired;
        }
        return Outcome::Handled;
    });
    server.Post(receiverPattern,
                [this](const Request& request, Response& response) { ReceiveLog(request, response); });
}

void LocalServer::Get(const Request& request, Response& response) const {
    const std::string& path = request.path;
    if (path == viewerPath) return ViewLog(request, response);
    if (path.starts_with(promotionPath)) return GetPromotion(request, response);
    for (const auto& [pathStart, page, setting] : placeholders) {
        if (!path.starts_with(pathStart)) continue;
        return SendPage(request, response,
                        fmt::format("No {} is set: put its address in {}.", page, setting));
    }
    if (!path.starts_with('/')) return SendNotFound(request, response);
    SendFile(request, response, site, path.substr(1) + (path.ends_with('/') ? "index.html" : ""));
}

void LocalServer::GetPromotion(const Request& request, Response& response) const {
    AllowAnyOrigin(response);
    const std::string name = request.path.substr(promotionPath.size());
    if (name == promotionReply && !promotion.Read(name)) {
        response.status = NoContent;  // having nothing to promote is no error
    } else {
        SendFile(request, response, promotion, name);
    }
}

void LocalServer::ViewLog(const Request& request, Response& response) const {
    const auto log = logs.Find({request.get_param_value("fileId1"), request.get_param_value("fileId2")});
    if (!log) return SendNotFound(request, response);
    SendPage(request, response, *log);
}

void LocalServer::ReceiveLog(const Request& request, Response& response) {
    AllowAnyOrigin(response);
    if (!request.has_file("sessionId") || !request.has_file("log")) {
        response.status = BadRequest;
        return;
    }
    const auto ids = logs.Add(request.get_file_value("log").content);
    response.set_content(fmt::format(R"({{"fileId1":"{}","fileId2":"{}"}})", ids.first, ids.second),
                         "application/json");
}
