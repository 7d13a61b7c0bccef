// Real servers on loopback, inside the test's own process.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Http.h"
#include "server/LocalServer.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

// The project's local server on a free port, with every address of ServerAddresses pointing at it.
class TestServer : public LocalServer {
public:
    explicit TestServer(const ServerOptions& options = {});
};

// A server that answers as it is told and remembers what it was asked. ServerAddresses points at it too.
class ScriptedServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location;   // where a redirect leads
        bool isSilent = false;  // no answer comes while the server lives
    };
    struct Seen {
        std::string method;
        std::string target;  // the path and the query, as they were sent
        std::string userAgent;
        Http::Form form;
    };

    ScriptedServer();
    ~ScriptedServer();

    // Any other path gets status 404. Gives the path's whole address.
    std::string On(const std::string& path, Answer answer);
    std::vector<Seen> Requests() const;
    const std::string& Origin() const { return origin; }

private:
    void AddRoutes();
    void Respond(const httplib::Request& request, Http::Form form, httplib::Response& response);

    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Seen> requests;
    std::atomic<bool> isEnding = false;
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;  // last, because it uses the rest
};

// Sends a request and waits for its end.
Http::Reply Fetch(Http::Request request);
