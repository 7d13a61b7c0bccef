#include "base/Json.h"

#include "base/Strings.h"

namespace {

// Copying and writing a value recurse, so depth has to be bounded before a value exists.
constexpr int maxDepth = 64;

// The quote that closes the string opened at `at`, or the end.
std::size_t EndOfString(std::string_view text, std::size_t at) {
    while ((at = text.find('"', at + 1)) != std::string_view::npos) {
        const std::size_t backslashes = at - 1 - text.find_last_not_of('\\', at - 1);
        if (backslashes % 2 == 0) return at;
    }
    return text.size();
}

bool IsTooDeep(std::string_view text) {
    int depth = 0;
    for (std::size_t at = 0; (at = FindJsonPunctuation(text, at)) < text.size(); ++at) {
        if (text[at] == '[' || text[at] == '{') ++depth;
        if (text[at] == ']' || text[at] == '}') --depth;
        if (depth > maxDepth) return true;
    }
    return false;
}

}  // namespace

std::size_t FindJsonPunctuation(std::string_view text, std::size_t at) {
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '{' || c == '}' || c == '[' || c == ']' || c == ',') return at;
        if (c == '"') at = EndOfString(text, at);
    }
    return text.size();
}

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
