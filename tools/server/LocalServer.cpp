/*
 * Routes each request by method and path to a site file, a promotion file, a stored log shown as a
 * page, or the receipt of a new log, and shapes the outcome as an HttpReply. The listener calls
 * Answer from several threads at once, so the cache of log sizes has a lock of its own. A log
 * received by POST gets two ids, and a later GET with those ids streams it back, after its size
 * has been measured or found in that cache.
 */
#include "server/LocalServer.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "base/Strings.h"

namespace {

enum Status { NoContent = 204, NotModified = 304, BadRequest = 400, NotFound = 404 };

const std::string viewerPath = "/test/Dexhall/LogDownLoader/";
// Built from viewerPath, which has to stay above it: strings at this scope are initialized in the
// order of their definition.
const std::string receiverPath = viewerPath + "receiver.php";
const std::string promotionPath = "/PopupAd/";
const std::string promotionReply = "api.php";

struct Placeholder {
    const char* pathStart;
    const char* page;
    const char* setting;
};

// Matched as prefixes before the site's files are tried, so they hide files there: "/sponsor.html"
// gets the sponsor placeholder too.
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
    // Only the last extension counts, and its case matters: "a.PNG" goes out as
    // application/octet-stream. As replies also carry nosniff, a browser won't guess a better
    // type, so a new kind of file needs an entry here.
    const auto found = types.find(std::filesystem::path(fileName).extension());
    return found == types.end() ? "application/octet-stream" : found->second;
}

bool TakesPacked(const HttpRequest& request) {
    return request.Header("Accept-Encoding").find("gzip") != std::string::npos;
}

// The content type stays that of the unpacked file; gzip is declared only as its encoding. The
// bytes are passed on by pointer, not copied.
HttpReply SendBody(FileReplies::Body body, const char* contentType, HttpReply::Headers headers = {}) {
    headers.emplace_back("Content-Type", contentType);
    if (body.isPacked) headers.emplace_back("Content-Encoding", "gzip");
    return {.headers = std::move(headers), .sharedBody = std::move(body.bytes)};
}

// A page of text, which comes between these two.
constexpr std::string_view pageHead = R"(<!doctype html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>Dexhall</title>
<body style="margin: 24px; background: #0e141b; color: #f2f5f7">
<pre style="font-size: 15px; line-height: 1.5; white-space: pre-wrap">)";
constexpr std::string_view pageTail = "</pre>\n";

HttpReply SendPage(const std::string& text, int status = 200) {
    return {.status = status,
            .body = std::string(pageHead).append(TextPage::Escape(text)).append(pageTail),
            .headers = {{"Content-Type", ContentType("page.html")}}};
}

HttpReply SendNotFound() {
    return SendPage("There is nothing at this address.", NotFound);
}

HttpReply SendFile(const HttpRequest& request, FileReplies& folder, const std::string& name) {
    auto body = folder.Get(name, TakesPacked(request));
    if (!body) return SendNotFound();
    return SendBody(std::move(*body), ContentType(name));
}

// A name as "dexhall.0123456789ab.wasm" carries its content's version, so a browser may keep that file for
// good.
bool IsVersioned(std::string_view name) {
    // For "game/dexhall.0123456789ab.wasm" the parts are "dexhall", "0123456789ab" and "wasm", and
    // the last but one is tested. Without a slash, rfind gives npos, and adding 1 wraps to 0,
    // which keeps the whole name. "0123456789ab.wasm" has too few parts to count as versioned.
    constexpr std::size_t versionDigits = 12;
    const auto parts = Split(name.substr(name.rfind('/') + 1), '.');
    if (parts.size() < 3 || parts.front().empty() || parts.back().empty()) return false;
    const std::string_view version = parts[parts.size() - 2];
    return version.size() == versionDigits && std::all_of(version.begin(), version.end(), [](char digit) {
               return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
           });
}

// The condition as a browser sends it: "*", or tags separated by commas, each perhaps marked weak, which
// this comparison ignores.
bool IsAmong(std::string_view tag, std::string_view condition) {
    for (std::string_view candidate : Split(condition, ',')) {
        while (candidate.starts_with(' ') || candidate.starts_with('\t')) candidate.remove_prefix(1);
        while (candidate.ends_with(' ') || candidate.ends_with('\t')) candidate.remove_suffix(1);
        // Comes after the trimming, since a space left in front would hide the mark.
        if (candidate.starts_with("W/")) candidate.remove_prefix(2);
        if (candidate == "*" || candidate == tag) return true;
    }
    return false;
}

// Versioned files are kept for good; the rest are asked after at each use, and come again only when changed.
HttpReply SendSiteFile(const HttpRequest& request, FileReplies& folder, const std::string& name) {
    auto body = folder.Get(name, TakesPacked(request));
    if (!body) return SendNotFound();
    // This Cache-Control takes the place of the listener's default. Vary keeps a shared cache from
    // giving packed bytes to a client that cannot unpack them.
    HttpReply::Headers headers = {
        {"Cache-Control", IsVersioned(name) ? "public, max-age=31536000, immutable" : "no-cache"},
        {"ETag", body->tag},
        {"Vary", "Accept-Encoding"},
    };
    // The file has been read by now, so a match saves the sending, not the reading. The headers
    // are copied here because the full reply below still needs them.
    if (IsAmong(body->tag, request.Header("If-None-Match")))
        return {.status = NotModified, .headers = headers};
    return SendBody(std::move(*body), ContentType(name), std::move(headers));
}

// The game may be served from another host than the one that it asks for promotions and sends logs to.
HttpReply AllowAnyOrigin(HttpReply reply) {
    reply.headers.emplace_back("Access-Control-Allow-Origin", "*");
    return reply;
}

}  // namespace

// The listener may call Answer before this constructor ends, so the members that Answer reaches
// must be declared ahead of it in the class, whatever the order of this list. Being destroyed
// first, it then also stops before they go.
LocalServer::LocalServer(const ServerOptions& options)
    : site(options.site),
      promotion(options.promotion),
      logs(options.logs),
      listener(options.host, options.port,
               {.maxBodyBytes = maxUploadBytes,
                .maxHeldBodyBytes = heldUploadBytes,
                .headers = {{"Cache-Control", "no-cache"}, {"X-Content-Type-Options", "nosniff"}}},
               [this](const HttpRequest& request) { return Answer(request); }) {}

HttpReply LocalServer::Answer(const HttpRequest& request) {
    // HEAD takes the same path as GET; the library leaves out the body and keeps the headers.
    if (request.method == "GET" || request.method == "HEAD") return Get(request);
    if (request.method == "POST" && request.path == receiverPath) return AllowAnyOrigin(ReceiveLog(request));
    return SendNotFound();
}

HttpReply LocalServer::Get(const HttpRequest& request) {
    const std::string& path = request.path;
    if (path == viewerPath) return ViewLog(request);
    if (path.starts_with(promotionPath)) return AllowAnyOrigin(GetPromotion(request));
    for (const auto& [pathStart, page, setting] : placeholders) {
        if (!path.starts_with(pathStart)) continue;
        return SendPage(fmt::format("No {} is set: put its address in {}.", page, setting));
    }
    if (!path.starts_with('/')) return SendNotFound();
    // "/" becomes "index.html" and "/a/" becomes "a/index.html". The check above ensures that the
    // character cut off is a slash.
    return SendSiteFile(request, site, path.substr(1) + (path.ends_with('/') ? "index.html" : ""));
}

HttpReply LocalServer::GetPromotion(const HttpRequest& request) {
    // Get has checked the prefix, so "/PopupAd/banner.png" leaves "banner.png".
    const std::string name = request.path.substr(promotionPath.size());
    // Having nothing to promote is no error.
    if (name == promotionReply && !promotion.Get(name, false)) return {.status = NoContent};
    return SendFile(request, promotion, name);
}

HttpReply LocalServer::ViewLog(const HttpRequest& request) const {
    const auto file = logs.Find({request.Argument("fileId1"), request.Argument("fileId2")});
    if (!file) return SendNotFound();
    // The stream needs its full size before the first byte is sent, hence the measuring; the log
    // itself is read as the reply goes out.
    return {.headers = {{"Content-Type", ContentType("page.html")}},
            .stream = std::make_shared<TextPage>(std::string(pageHead), *file, MeasureLog(*file),
                                                 std::string(pageTail))};
}

TextPage::Sizes LocalServer::MeasureLog(const std::filesystem::path& file) const {
    {
        const std::lock_guard lock(logSizesMutex);
        // An entry is trusted without looking at the file again, which relies on a log staying
        // unchanged under its path.
        const auto found = logSizes.find(file);
        if (found != logSizes.end()) return found->second;
    }
    // Without the lock, so that other logs are shown meanwhile; two first views may both measure.
    const TextPage::Sizes sizes = TextPage::Measure(file);
    const std::lock_guard lock(logSizesMutex);
    // Only so many logs are kept; those that have made room for newer ones are forgotten.
    if (logSizes.size() >= LogStore::maxLogs) {
        // A failed check counts as a missing file; forgetting that entry costs no more than
        // another measuring.
        std::erase_if(logSizes, [](const auto& entry) {
            std::error_code ignored;
            return !std::filesystem::exists(entry.first, ignored);
        });
    }
    // If another first view has stored its sizes meanwhile, emplace leaves them in place.
    logSizes.emplace(file, sizes);
    return sizes;
}

HttpReply LocalServer::ReceiveLog(const HttpRequest& request) {
    const auto& form = request.form;
    // The session's id has to be present, but its value isn't used.
    if (!form.contains("sessionId") || !form.contains("log")) return {.status = BadRequest};
    const auto ids = logs.Add(form.at("log"));
    // Doubled braces print as single ones, so ids 12 and 34 give {"fileId1":"12","fileId2":"34"},
    // under the names that ViewLog reads from the query.
    return {.body = fmt::format(R"({{"fileId1":"{}","fileId2":"{}"}})", ids.first, ids.second),
            .headers = {{"Content-Type", "application/json"}}};
}
