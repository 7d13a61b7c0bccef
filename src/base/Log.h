// The developer's log, with three levels.
#pragma once

#include <functional>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view message)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Sends every later message to `sink`; an empty sink restores Print.
void SetSink(Sink sink);

// Writes one line to standard error.
void Print(Level level, std::string_view message);

}  // namespace Log
