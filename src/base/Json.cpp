#include "base/Json.h"

#include "base/Strings.h"

namespace {

// Copying and writing a value recurse, so depth has to be bounded before a value exists.
constexpr int maxDepth = 64;

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    // The parser takes a zero byte for the end, and would pass over whatever follows it.
    if (text.find('\0') != std::string_view::npos || IsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

bool ReadMember(const Json& object, const char* name, std::string& text) {
    const auto member = object.find(name);
    if (member == object.end() || !member->is_string()) return false;
    text = member->get<std::string>();
    return true;
}

bool ReadMember(const Json& object, const char* name, int& number) {
    std::string text;
    const std::optional<int> parsed = ReadMember(object, name, text) ? ParseInt(text) : std::nullopt;
    number = parsed.value_or(0);
    return parsed.has_value();
}

std::string WriteJson(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}
