// Answers HTTP requests on threads of its own for as long as it lives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

class HttpListener {
public:
    using AddRoutes = std::function<void(httplib::Server&)>;

    // Port 0 takes any free port. Throws when the address cannot be had.
    HttpListener(const std::string& host, int port, const AddRoutes& addRoutes);
    ~HttpListener();

    // As "http://127.0.0.1:8470".
    const std::string& Origin() const { return origin; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string origin;
    std::thread thread;
};
