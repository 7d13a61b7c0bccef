#include "base/JsonObjectBuilder.h"

#include <algorithm>
#include <utility>

namespace {

// Up to this many members, a search through them is quicker than an index of their keys.
constexpr std::size_t indexedFrom = 16;

}  // namespace

void JsonObjectBuilder::Set(std::string key, Json value) {
    // The members as the vector that they are, whose appending looks at no other key.
    auto& members = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
    if (places.empty() && members.size() >= indexedFrom) {
        for (std::size_t place = 0; place < members.size(); ++place)
            places.emplace(members[place].first, place);
    }
    auto found = members.end();
    if (places.empty()) {
        found = std::find_if(members.begin(), members.end(),
                             [&](const auto& member) { return member.first == key; });
    } else if (const auto place = places.find(key); place != places.end()) {
        found = members.begin() + static_cast<std::ptrdiff_t>(place->second);
    }
    if (found != members.end()) {
        found->second = std::move(value);
        return;
    }
    if (!places.empty()) places.emplace(key, members.size());
    members.emplace_back(std::move(key), std::move(value));
}

Json JsonObjectBuilder::Take() {
    places.clear();
    return std::exchange(object, Json::object());
}
