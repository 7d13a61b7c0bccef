// The opening book: the built-in ranges, with the custom sets handed on to OriginalRange.
#include "ranges/BookLookup.h"
#include "ranges/BuiltInSpot.h"
#include "ranges/OriginalRange.h"
#include "ranges/Setting.h"
#include "store/SettingValues.h"

namespace {

// Called once with each decoder of BuiltInSpot, which gives the level and percentage tables the
// same keys.
template <class Leaf>
std::map<std::string, Setting::BySeat<Leaf>> MakeTable(Leaf (BuiltInSpot::*leafOf)() const) {
    std::map<std::string, Setting::BySeat<Leaf>> table;
    for (const BuiltInSpot& spot : OpeningSpots()) {
        // The subscripts create the entries for source, table size and position as needed; a
        // second spot with the same size and position would replace the first.
        table[RangeSource::builtIn][spot.playerCount][spot.position] = (spot.*leafOf)();
    }
    return table;
}

}  // namespace

const std::map<std::string, Setting::BySeat<RangeLevels>> Setting::recommendedRange =
    MakeTable(&BuiltInSpot::Levels);
const std::map<std::string, Setting::BySeat<RangePercentages>> Setting::rangePercentage =
    MakeTable(&BuiltInSpot::Percentages);
Setting::BySeat<IncorrectMarks> Setting::incorrectRange;

Range Setting::GetRange(int playerCount, int selfPosition, const std::string& rangeSource) {
    // Custom sets are settled here. The other range look-ups below go through this method, so they
    // need not make the choice themselves.
    if (const auto slot = RangeSlot::ForOpening(playerCount, selfPosition, rangeSource)) {
        return OriginalRange::GetRange(*slot);
    }
    // FindLeaf stops at the first missing key with null, which becomes an empty map; an unknown
    // source, size or position thus gives an empty range instead of an exception.
    return {CopyOrEmpty(FindLeaf(recommendedRange, rangeSource, playerCount, selfPosition)),
            CopyOrEmpty(FindLeaf(rangePercentage, rangeSource, playerCount, selfPosition))};
}

RangeLevels Setting::GetRangeDictionary(int playerCount, int selfPosition, const std::string& rangeSource) {
    const RangeLevels levels = GetRange(playerCount, selfPosition, rangeSource).levels;
    // Custom levels keep the row-by-row order that ForEveryHand gives them; only built-in levels
    // are put in column order.
    if (OriginalRange::SetNumber(rangeSource)) return levels;
    RangeLevels byColumn;
    // The values stay the same and only the order of iteration changes: AA, AKo, AQo instead of
    // AA, AKs, AQs. For a spot that the book lacks, `levels` is empty and the first at() throws.
    for (const std::string& hand : HandGrid::ColumnByColumn()) byColumn[hand] = levels.at(hand);
    return byColumn;
}

RangePercentages Setting::GetRangePercentage(int playerCount, int selfPosition,
                                             const std::string& rangeSource) {
    return GetRange(playerCount, selfPosition, rangeSource).percentages;
}

HandPool Setting::GetQuestionRange(int playerCount, int selfPosition, const std::string& rangeSource) {
    return GetRange(playerCount, selfPosition, rangeSource).QuestionPool();
}

// Every table size gets the marks of the same positions; only those of the drill's size are asked for.
void Setting::MakeIncorrectRange(const OpeningResult& result, int /*playerCount*/,
                                 const std::string& rangeSource) {
    // The custom sets keep their marks in OriginalRange; those of the built-in book stay as they
    // were.
    if (OriginalRange::SetNumber(rangeSource)) return OriginalRange::MakeIncorrectRange(result);
    incorrectRange.clear();
    // Going through the book gives every one of its spots an entry, so a later look-up finds even
    // those that the drill left out. A source that the book does not know throws here, after the
    // old marks are gone.
    for (const auto& [seats, positions] : recommendedRange.at(rangeSource)) {
        for (const auto& [position, levels] : positions) {
            // The result has no table size, so the answers for position 2 mark position 2 at every
            // size that the book holds.
            const HandAnswers* answers = FindLeaf(result, position);
            incorrectRange[seats][position] = answers ? IncorrectMarks(*answers) : IncorrectMarks();
        }
    }
}

HandPool Setting::GetIncorrectQuestionRange(int playerCount, int selfPosition,
                                            const std::string& rangeSource) {
    if (OriginalRange::SetNumber(rangeSource)) {
        return OriginalRange::GetIncorrectQuestionRange(RangeType::open, selfPosition);
    }
    // Needs an earlier MakeIncorrectRange with a built-in source: until then the map is empty and
    // at() throws. Afterwards, an empty pool means that nothing was answered wrongly or that the
    // drill skipped the spot.
    return incorrectRange.at(playerCount).at(selfPosition).ReviewPool();
}
