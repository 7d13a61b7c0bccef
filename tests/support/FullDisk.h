// While one of these lives, no file of this process grows beyond a few bytes, or beyond `room` bytes.
#pragma once

#include <sys/resource.h>

#include <csignal>

class FullDisk {
public:
    explicit FullDisk(rlim_t room = bytesThatFit) : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit = {.rlim_cur = room, .rlim_max = oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    // Not none, so that a write fails half way.
    static constexpr rlim_t bytesThatFit = 2;

    void (*oldHandler)(int);
    rlimit oldLimit{};
};
