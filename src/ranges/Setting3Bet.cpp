/*
 * Answers look-ups for spots that face an open raise. A custom source is handed to OriginalRange;
 * any other goes through two static tables, built from the same list of spots and so sharing their
 * keys. GetRange makes that choice, and the level, percentage and question look-ups all go through
 * it. The review has its own path: MakeIncorrectRange stores the marks for the source in use, and
 * GetIncorrectQuestionRange must then be asked with the same kind of source.
 */
#include "ranges/Setting3Bet.h"

#include "ranges/BookLookup.h"
#include "ranges/BuiltInSpot.h"
#include "ranges/OriginalRange.h"
#include "ranges/Setting.h"
#include "store/SettingValues.h"

namespace {

// Heads-up only the big blind faces an open raise, so there is nothing to rotate through.
constexpr int tablesWithRotatingSeat[] = {3, 6};

// `leafOf` picks which half of a spot is decoded, so one loop builds both the level table and the
// percentage table.
template <class Leaf>
std::map<std::string, Setting3Bet::BySpot<Leaf>> MakeTable(Leaf (BuiltInSpot::*leafOf)() const) {
    std::map<std::string, Setting3Bet::BySpot<Leaf>> table;
    auto& book = table[RangeSource::builtIn];
    // Creates the unfixed seat with an empty map of openers, so that it shows up as a key although
    // no spot belongs to it.
    for (const int playerCount : tablesWithRotatingSeat) book[playerCount].try_emplace(Setting::unfixed);
    for (const BuiltInSpot& spot : ThreeBetSpots()) {
        // The subscripts create the missing levels on the way. Openers are entered in the order of
        // the spot list, so that order carries over into the table.
        book[spot.playerCount][spot.position][spot.opener] = (spot.*leafOf)();
    }
    return table;
}

}  // namespace

const std::map<std::string, Setting3Bet::BySpot<RangeLevels>> Setting3Bet::rangeLevel =
    MakeTable(&BuiltInSpot::Levels);
const std::map<std::string, Setting3Bet::BySpot<RangePercentages>> Setting3Bet::rangePercentage =
    MakeTable(&BuiltInSpot::Percentages);
Setting3Bet::BySpot<IncorrectMarks> Setting3Bet::incorrectRange;

Range Setting3Bet::GetRange(int playerCount, int selfPosition, int openPosition,
                            const std::string& rangeSource) {
    // The slot is empty for a source that is not a custom set, and only then are the built-in
    // tables consulted.
    if (const auto slot = RangeSlot::ForThreeBet(playerCount, selfPosition, openPosition, rangeSource)) {
        return OriginalRange::GetRange(*slot);
    }
    // A missing key at any depth gives a null leaf and so an empty map. Both tables have the same
    // keys, so the two halves are empty together.
    return {CopyOrEmpty(FindLeaf(rangeLevel, rangeSource, playerCount, selfPosition, openPosition)),
            CopyOrEmpty(FindLeaf(rangePercentage, rangeSource, playerCount, selfPosition, openPosition))};
}

RangeLevels Setting3Bet::GetRangeLevel(int playerCount, int selfPosition, int openPosition,
                                       const std::string& rangeSource) {
    return GetRange(playerCount, selfPosition, openPosition, rangeSource).levels;
}

RangePercentages Setting3Bet::GetRangePercentage(int playerCount, int selfPosition, int openPosition,
                                                 const std::string& rangeSource) {
    return GetRange(playerCount, selfPosition, openPosition, rangeSource).percentages;
}

HandPool Setting3Bet::GetQuestionRange(int playerCount, int selfPosition, int openPosition,
                                       const std::string& rangeSource) {
    return GetRange(playerCount, selfPosition, openPosition, rangeSource).QuestionPool();
}

// Every table size gets the marks of the same positions; only those of the drill's size are asked for.
void Setting3Bet::MakeIncorrectRange(const ThreeBetResult& result, int /*playerCount*/,
                                     const std::string& rangeSource) {
    // Custom marks live in OriginalRange, so this leaves the marks of the built-in book untouched.
    if (OriginalRange::SetNumber(rangeSource)) return OriginalRange::MakeIncorrectRange3Bet(result);
    incorrectRange.clear();
    // Walks the book, not the result, so each spot with an opener gets an entry, if only an empty
    // one. The unfixed seat has no openers and gets none.
    for (const auto& [seats, positions] : rangeLevel.at(rangeSource)) {
        for (const auto& [position, openers] : positions) {
            for (const auto& [opener, levels] : openers) {
                // Null when the drill did not cover this spot; its pool then stays empty, but
                // asking for it does not throw.
                const HandAnswers* answers = FindLeaf(result, position, opener);
                incorrectRange[seats][position][opener] =
                    answers ? IncorrectMarks(*answers) : IncorrectMarks();
            }
        }
    }
}

HandPool Setting3Bet::GetIncorrectQuestionRange(int playerCount, int selfPosition, int openPosition,
                                                const std::string& rangeSource) {
    if (OriginalRange::SetNumber(rangeSource)) {
        return OriginalRange::GetIncorrectQuestionRange(RangeType::threeBet, selfPosition, openPosition);
    }
    // Throws std::out_of_range for a spot that the book lacks, and for any spot before the first
    // marking.
    return incorrectRange.at(playerCount).at(selfPosition).at(openPosition).ReviewPool();
}
