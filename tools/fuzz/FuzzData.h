// What the fuzzers share: a data folder of their own, a quiet log, and a way to report a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace FuzzData {

// The fuzzer's input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Empties the data folder, puts `bytes` in it as the file `name`, and opens it as at a new start.
// The first call sets up the headless backend.
void StartWith(const std::string& name, std::string_view bytes);

// Opens the same folder again, as a restart does.
void Restart();

// A file of the data folder, behind the game's back; empty when there is none.
std::string ReadFile(const std::string& name);

// A finding that no sanitizer would see: prints `what` and aborts, so that the input is kept.
void Expect(bool isTrue, const char* what);

}  // namespace FuzzData
