// JSON whose objects keep their members in order. Slow to compile: include it from .cpp files only.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

using Json = nlohmann::ordered_json;

// Reads text from outside the program. Nothing when it is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);

// Compact text; bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& value);
