// Cards as tests write them.
#pragma once

#include <string>
#include <vector>

#include "cards/Card.h"

// From "As Kd".
inline std::vector<Card> Cards(const std::string& names) {
    std::vector<Card> cards;
    for (std::size_t i = 0; i < names.size(); i += 3)
        cards.push_back({Card::NumberOf(names[i]), names.substr(i + 1, 1)});
    return cards;
}
