#include "base/Json.h"

#include <vector>

#include "base/JsonObjectBuilder.h"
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

// Makes the value that the parser reads, with objects built in time that grows with their count of members.
class ValueBuilder {
public:
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    // Only binary formats hold such values; text never does.
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) {
        open.push_back({.isArray = false});
        return true;
    }
    bool key(std::string& key) {
        open.back().key = std::move(key);
        return true;
    }
    bool end_object() {
        Json object = open.back().object.Take();
        open.pop_back();
        return Add(std::move(object));
    }
    bool start_array(std::size_t) {
        open.push_back({.isArray = true, .array = Json::array()});
        return true;
    }
    bool end_array() {
        Json array = std::move(open.back().array);
        open.pop_back();
        return Add(std::move(array));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

    Json Take() { return std::move(root); }

private:
    struct Open {
        bool isArray;
        Json array;
        JsonObjectBuilder object;
        std::string key;  // of the member whose value comes next
    };

    bool Add(Json value) {
        if (open.empty()) {
            root = std::move(value);
        } else if (open.back().isArray) {
            open.back().array.push_back(std::move(value));
        } else {
            open.back().object.Set(std::move(open.back().key), std::move(value));
        }
        return true;
    }

    std::vector<Open> open;
    Json root;
};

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
    ValueBuilder builder;
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true)) return std::nullopt;
    return builder.Take();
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
