// JSON whose objects keep their members in order. Slow to compile: include it from .cpp files only.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// Reads text from outside the program. Nothing when it is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);

// The position of the first bracket or comma from `at` on that is not inside a string, or the end.
std::size_t FindJsonPunctuation(std::string_view text, std::size_t at);

// False unless `object` is an object with a text of that name. A number, too, is read from a text.
bool ReadMember(const Json& object, const char* name, std::string& text);
bool ReadMember(const Json& object, const char* name, int& number);

// Compact text; bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& value);
