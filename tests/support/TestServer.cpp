#include "support/TestServer.h"

#include <httplib.h>

#include "platform/ServerAddresses.h"
#include "platform/headless/Headless.h"

TestServer::TestServer(const ServerOptions& options) : LocalServer(options) {
    ServerAddresses::current = ServerAddresses::At(Origin());
}

ScriptedServer::ScriptedServer()
    : listener("127.0.0.1", 0, [this](httplib::Server& server) { AddRoutes(server); }) {
    ServerAddresses::current = ServerAddresses::At(Origin());
}

ScriptedServer::~ScriptedServer() {
    isEnding = true;
    isEnding.notify_all();
}

std::string ScriptedServer::On(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
    return Origin() + path;
}

std::vector<ScriptedServer::Seen> ScriptedServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void ScriptedServer::AddRoutes(httplib::Server& server) {
    using namespace httplib;
    server.Get(".*", [this](const Request& request, Response& response) { Respond(request, {}, response); });
    server.Post(".*", [this](const Request& request, Response& response, const ContentReader& read) {
        Http::Form form;
        read(
            [&](const MultipartFormData& part) {
                form.emplace_back(part.name, "");
                return true;
            },
            [&](const char* bytes, std::size_t size) {
                form.back().second.append(bytes, size);
                return true;
            });
        Respond(request, std::move(form), response);
    });
}

void ScriptedServer::Respond(const httplib::Request& request, Http::Form form, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(
        {request.method, request.target, request.get_header_value("User-Agent"), std::move(form)});
    const Answer answer = answers.contains(request.path) ? answers.at(request.path) : Answer{.status = 404};
    lock.unlock();

    if (answer.isSilent) isEnding.wait(false);
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
}

Http::Reply Fetch(Http::Request request) {
    const auto reply = Http::Start(std::move(request));
    Headless::AwaitWork();
    return reply.Take().value();
}
