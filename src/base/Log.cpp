/*
 * Passes each message with its level to the one current sink, or to Print while none is set.
 */
#include "base/Log.h"

#include <cstdio>

namespace Log {
namespace {

Sink currentSink;

void Write(Level level, std::string_view message) {
    if (currentSink) {
        currentSink(level, message);
    } else {
        Print(level, message);
    }
}

}  // namespace

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

void SetSink(Sink sink) {
    currentSink = std::move(sink);
}

void Print(Level level, std::string_view message) {
    // Indexed by the level's value, so the order has to follow the enum: Warning is 1.
    constexpr const char* labels[] = {"info", "warning", "error"};
    // A string_view need not end in a zero byte, so its length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", labels[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

}  // namespace Log
