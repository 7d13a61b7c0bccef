// Reads a saved JSON object so that damage costs only the entries that it hit. For .cpp files only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace SavedJson {

// Takes what is sound of one member, and tells whether all of it was.
using MemberReader = std::function<bool(const std::string& key, const Json& value)>;

// Hands every member of the object in `text`, the content of the data file `fileName`, to `read`. Of a text
// that is cut off or garbled it hands over what can still be made out; the member in which the text breaks
// off comes without its end. Any damage leads to Storage::KeepDamaged.
void ReadMembers(const std::string& fileName, std::string_view text, const MemberReader& read);

// Nothing unless `value` is an integer that fits.
std::optional<int> AsInt(const Json& value);

}  // namespace SavedJson
