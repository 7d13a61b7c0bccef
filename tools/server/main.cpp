// The local server as a program: it prints its address and runs until it is told to end.
#include <CLI/CLI.hpp>
#include <malloc.h>

#include <csignal>
#include <iostream>

#include "platform/ServerAddresses.h"
#include "server/LocalServer.h"

namespace {

// Blocks them in this thread and in those that it starts, so that they can be waited for.
sigset_t BlockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Blocks this large or larger, as those of uploads being read, are mapped apart and go back to the system
// when freed. By default the bound rises to the largest block freed so far, after which uploads are read into
// the heaps of the server's threads, which keep that memory once they end.
void ReturnLargeBlocks() {
    constexpr int largeBlockBytes = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

void Serve(const ServerOptions& options) {
    ReturnLargeBlocks();
    const sigset_t endSignals = BlockEndSignals();
    const LocalServer server(options);
    std::cout << server.Origin() << std::endl;
    int signal = 0;
    sigwait(&endSignals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options{.port = localServerPort};
    CLI::App app("Serves Dexhall's browser edition, and stands in for its log and promotion servers.");
    app.add_option("--port", options.port, "The port to listen on; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--site", options.site, "The folder of the browser edition")
        ->check(CLI::ExistingDirectory);
    app.add_option("--promotion", options.promotion,
                   "A folder with the promotion's JSON in a file api.php, and the picture that it names")
        ->check(CLI::ExistingDirectory);
    app.add_option("--logs", options.logs,
                   "Where to keep uploaded hand logs; without it they go with the server");
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(options);
    } catch (const std::exception& error) {
        std::cerr << "server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
