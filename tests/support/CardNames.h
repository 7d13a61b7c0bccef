// Cards as tests write them.
#pragma once

#include <string>
#include <vector>

#include "base/Strings.h"
#include "cards/Card.h"

// From "As Kd".
inline std::vector<Card> Cards(const std::string& names) {
    std::vector<Card> cards;
    for (const std::string_view name : Split(names, ' ')) {
        if (!name.empty()) cards.push_back({Card::NumberOf(name[0]), std::string(name.substr(1))});
    }
    return cards;
}
