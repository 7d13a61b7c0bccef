/*
 * Turns ranks into characters and back by their place in one string, from A as 1 to K as 13.
 */
#include "cards/Card.h"

#include <string_view>

namespace {

constexpr std::string_view numberNames = "A23456789TJQK";

}  // namespace

std::string Card::name() const {
    return numberName() + suit;
}

std::string Card::numberName() const {
    // For a blank card 0 - 1 wraps to a huge index, and at() throws.
    return {numberNames.at(number - ace)};
}

int Card::NumberOf(char rank) {
    const std::size_t index = numberNames.find(rank);
    return index == std::string_view::npos ? 0 : static_cast<int>(index) + ace;
}
