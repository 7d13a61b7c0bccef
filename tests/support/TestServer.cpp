/*
 * Runs servers on loopback and points ServerAddresses at them. ScriptedServer listens on a thread
 * of its own, and its handlers share the answers and the recorded requests with the test under one
 * mutex. Fetch is the client's side, which waits until a reply is there.
 */
#include "support/TestServer.h"

#include <httplib.h>

#include "platform/ServerAddresses.h"
#include "platform/headless/Headless.h"

TestServer::TestServer(const ServerOptions& options) : LocalServer(options) {
    // The base class is constructed by now, so Origin can be asked for the address.
    ServerAddresses::current = ServerAddresses::At(Origin());
}

namespace {

// An idle connection holds a thread, and delays the end, for this long.
constexpr int keepAliveSeconds = 1;

}  // namespace

ScriptedServer::ScriptedServer() : server(std::make_unique<httplib::Server>()) {
    // The library's default would let a second server share a port that is in use.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server->set_keep_alive_timeout(keepAliveSeconds);
    server->set_tcp_nodelay(true);
    AddRoutes();
    // The port is bound before the thread starts, so the address is known here and connections can
    // already queue up.
    origin = "http://127.0.0.1:" + std::to_string(server->bind_to_any_port("127.0.0.1"));
    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!server->is_running()) std::this_thread::yield();
    ServerAddresses::current = ServerAddresses::At(Origin());
}

ScriptedServer::~ScriptedServer() {
    // Handlers of silent answers wait for this flag. It must change before the stop, or the join
    // would wait for them without end.
    isEnding = true;
    isEnding.notify_all();
    server->stop();
    thread.join();
}

std::string ScriptedServer::On(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    // A second call for the same path replaces its answer, even while the server runs.
    answers[path] = std::move(answer);
    return Origin() + path;
}

std::vector<ScriptedServer::Seen> ScriptedServer::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

void ScriptedServer::AddRoutes() {
    using namespace httplib;
    server->Get(".*", [this](const Request& request, Response& response) { Respond(request, {}, response); });
    server->Post(".*", [this](const Request& request, Response& response, const ContentReader& read) {
        Http::Form form;
        // The reader calls the first function at the head of each part and the second for its
        // contents, which may come in several pieces. Hence the append to the last entry. Parts
        // keep their order, and equal names stay separate.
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
    // The path comes without the query, so "/a?b=1" gets the answer set for "/a", while the
    // recorded target keeps both. The answer is copied because the lock ends before it is used.
    const Answer answer = answers.contains(request.path) ? answers.at(request.path) : Answer{.status = 404};
    lock.unlock();

    // Waits without the lock; otherwise one silent request would block On, Requests and all other
    // requests. If the server is ending already, this returns at once.
    if (answer.isSilent) isEnding.wait(false);
    if (!answer.location.empty()) response.set_header("Location", answer.location);
    response.status = answer.status;
    response.set_content(answer.body, "application/octet-stream");
}

Http::Reply Fetch(Http::Request request) {
    const auto reply = Http::Start(std::move(request));
    // Start does not wait for the answer, so the work has to be finished before the reply is
    // taken.
    Headless::AwaitWork();
    return reply.Take().value();
}
