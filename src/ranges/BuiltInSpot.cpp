/*
 * Decodes one built-in spot, as it is written down, into a level and a raise percentage for each
 * hand.
 */
#include "ranges/BuiltInSpot.h"

#include "base/Strings.h"

RangeLevels BuiltInSpot::Levels() const {
    RangeLevels levels;
    for (int row = 0; row < HandGrid::size; ++row) {
        for (int column = 0; column < HandGrid::size; ++column) {
            // The digit minus '0' is the enum's own value, so '2' becomes Raise; reordering
            // RangeLevel would change the meaning of the rows.
            levels[HandGrid::Cells()[row][column]] = static_cast<RangeLevel>(rows[row].at(column) - '0');
        }
    }
    return levels;
}

RangePercentages BuiltInSpot::Percentages() const {
    RangePercentages percentages = ForEveryHand(0);
    const std::string text = ReplaceAll(std::string(mixed), ",", "");
    const std::vector<std::string_view> words = Split(text, ' ');
    // "T4o 78, J2o 82" loses its comma and is read in pairs: T4o gets 78, J2o gets 82. A last word
    // without a partner is skipped.
    for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
        percentages.at(std::string(words[i])) = ParseInt(words[i + 1]).value();
    }
    return percentages;
}
