#include "platform/SavedJson.h"

#include <cctype>
#include <limits>

#include "platform/Storage.h"

namespace {

using MemberTaker = std::function<void(const std::string& key, const Json& value)>;

// Hands over the member that begins with `start`, if closing the brackets in `open` makes it whole.
bool TakeMember(const MemberTaker& take, std::string_view start, std::string_view open) {
    std::string text = "{" + std::string(start);
    for (auto bracket = open.rbegin(); bracket != open.rend(); ++bracket) text += *bracket == '[' ? ']' : '}';
    const std::optional<Json> object = ParseJson(text);
    if (!object) return false;
    for (const auto& member : object->items()) take(member.key(), member.value());
    return !object->empty();
}

// Parses each member as an object of its own. A bad one then does not take the others with it, and thousands
// of them cost no more than their length: one object would search all its keys for each new one.
// Returns the frame: the text with a stand-in for each sound member, which is JSON exactly when the text is.
std::string ParseMembers(std::string_view text, const MemberTaker& take) {
    std::string frame;
    std::size_t framedTo = 0;
    std::string open;
    std::size_t start = 0, lastValueEnd = 0, depthAtValueEnd = 0;
    for (std::size_t at = 0; (at = FindJsonPunctuation(text, at)) < text.size(); ++at) {
        if (text[at] == '{' || text[at] == '[') {
            if (open.empty()) start = at + 1;
            open += text[at];
            continue;
        }
        if (open.size() == 1) {
            if (TakeMember(take, text.substr(start, at - start), open)) {
                frame.append(text.substr(framedTo, start - framedTo)).append(R"("":0)");
                framedTo = at;
            }
            start = at + 1;
        }
        if (text[at] != ',' && !open.empty()) open.pop_back();
        lastValueEnd = text[at] == ',' ? at : at + 1;
        depthAtValueEnd = open.size();
    }
    frame += text.substr(framedTo);
    if (open.empty()) return frame;

    // A number at the very end may have lost digits.
    const bool endsInNumber = std::isdigit(static_cast<unsigned char>(text.back()));
    if ((endsInNumber || !TakeMember(take, text.substr(start), open)) && lastValueEnd > start) {
        TakeMember(take, text.substr(start, lastValueEnd - start), open.substr(0, depthAtValueEnd));
    }
    return frame;
}

}  // namespace

void SavedJson::ReadMembers(const std::string& fileName, std::string_view text, const MemberReader& read) {
    bool isSound = true;
    const std::optional<Json> frame = ParseJson(
        ParseMembers(text, [&](const std::string& key, const Json& value) { isSound &= read(key, value); }));
    if (!isSound || !frame || !frame->is_object()) Storage::KeepDamaged(fileName);
}

std::optional<int> SavedJson::AsInt(const Json& value) {
    using Limits = std::numeric_limits<int>;
    if (!value.is_number_integer()) return std::nullopt;
    const double number = value.get<double>();
    if (number < Limits::min() || number > Limits::max()) return std::nullopt;
    return value.get<int>();
}
