#include "platform/SavedJson.h"

#include <cctype>
#include <limits>

#include "platform/Storage.h"

namespace {

// The position of the next bracket or comma that is not inside a string, or the end.
std::size_t FindPunctuation(std::string_view text, std::size_t at) {
    constexpr std::string_view punctuation = "{}[],";
    for (bool inString = false; at < text.size(); ++at) {
        if (text[at] == '"') {
            inString = !inString;
        } else if (inString) {
            if (text[at] == '\\') ++at;
        } else if (punctuation.find(text[at]) != std::string_view::npos) {
            return at;
        }
    }
    return text.size();
}

// Adds the member that begins with `start`, if closing the brackets in `open` makes it whole.
bool AddMember(Json& object, std::string_view start, std::string_view open) {
    std::string text = "{" + std::string(start);
    for (auto bracket = open.rbegin(); bracket != open.rend(); ++bracket) text += *bracket == '[' ? ']' : '}';
    const std::optional<Json> member = ParseJson(text);
    if (member) object.update(*member);
    return member.has_value();
}

// Parses the members one by one, so that a bad one does not take the others with it.
Json Salvage(std::string_view text) {
    Json object = Json::object();
    std::string open;
    std::size_t start = 0, lastValueEnd = 0, depthAtValueEnd = 0;
    for (std::size_t at = 0; (at = FindPunctuation(text, at)) < text.size(); ++at) {
        if (text[at] == '{' || text[at] == '[') {
            if (open.empty()) start = at + 1;
            open += text[at];
            continue;
        }
        if (open.size() == 1) {
            AddMember(object, text.substr(start, at - start), open);
            start = at + 1;
        }
        if (text[at] != ',' && !open.empty()) open.pop_back();
        lastValueEnd = text[at] == ',' ? at : at + 1;
        depthAtValueEnd = open.size();
    }
    if (open.empty()) return object;

    // A number at the very end may have lost digits.
    const bool endsInNumber = std::isdigit(static_cast<unsigned char>(text.back()));
    if ((endsInNumber || !AddMember(object, text.substr(start), open)) && lastValueEnd > start) {
        AddMember(object, text.substr(start, lastValueEnd - start), open.substr(0, depthAtValueEnd));
    }
    return object;
}

}  // namespace

void SavedJson::ReadMembers(const std::string& fileName, std::string_view text, const MemberReader& read) {
    std::optional<Json> object = ParseJson(text);
    bool isSound = object && object->is_object();
    if (!isSound) object = Salvage(text);
    for (const auto& member : object->items()) isSound &= read(member.key(), member.value());
    if (!isSound) Storage::KeepDamaged(fileName);
}

std::optional<int> SavedJson::AsInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number_integer()) return std::nullopt;
    const double number = value.get<double>();
    if (number < Limits::min() || number > Limits::max()) return std::nullopt;
    return value.get<int>();
}
