#include "server/HttpListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include <stdexcept>

namespace {

// An idle connection holds a thread, and delays the end, for this long.
constexpr int keepAliveSeconds = 1;

// The library's default would let a second server share a port that is in use.
void ReuseAddressOnly(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// The port that was bound, or a negative number.
int Bind(httplib::Server& server, const std::string& host, int port) {
    if (port == 0) return server.bind_to_any_port(host);
    return server.bind_to_port(host, port) ? port : -1;
}

}  // namespace

HttpListener::HttpListener(const std::string& host, int port, const AddRoutes& addRoutes)
    : server(std::make_unique<httplib::Server>()) {
    server->set_socket_options(ReuseAddressOnly);
    server->set_keep_alive_timeout(keepAliveSeconds);
    server->set_tcp_nodelay(true);
    addRoutes(*server);

    const int boundPort = Bind(*server, host, port);
    if (boundPort < 0) {
        throw std::runtime_error(fmt::format(
            "cannot listen on {} port {}: the port is in use, or that is no address of this machine", host,
            port));
    }
    const bool isIpv6 = host.find(':') != std::string::npos;
    origin = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, boundPort);

    thread = std::thread([this] { server->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

HttpListener::~HttpListener() {
    server->stop();
    thread.join();
}
