/*
 * Maps a spot at a table to the slot of a custom range, and reads and writes that range as JSON
 * text under the slot's key. A read starts from a grid that folds everything and overlays the
 * saved entries, so a missing or damaged range still yields every hand. Questions are drawn from
 * the range so read. The review pools come instead from marks held in two static maps, which the
 * MakeIncorrect methods must fill from a drill's result before GetIncorrectQuestionRange has
 * anything to return.
 */
#include "ranges/OriginalRange.h"

#include <fmt/core.h>

#include "base/Json.h"
#include "base/Strings.h"
#include "ranges/Setting.h"
#include "store/UserData.h"

namespace {

// A seat that the table lacks has no slot of its own, and counts as unfixed.
int SixSeatPosition(int playerCount, int position) {
    // Goes by name, not by number: the big blind is position 2 at a three-seat table but 5 at a
    // six-seat one, so 2 becomes 5. A name that the six-seat table lacks, such as MP, ends as
    // unfixed.
    const auto table = Setting::positionName.find(playerCount);
    if (table == Setting::positionName.end() || !table->second.contains(position)) return Setting::unfixed;
    for (const auto& [number, name] : Setting::positionName.at(RangeSlot::playerCount)) {
        if (name == table->second.at(position)) return number;
    }
    return Setting::unfixed;
}

// Null is a valid fold here, while a number or an object counts as damage. Text is never rejected,
// because ToLevel folds what it does not know.
std::optional<RangeLevel> DecodeLevel(const Json& value) {
    if (value.is_null()) return RangeLevel::Fold;
    if (!value.is_string()) return std::nullopt;
    return BaseAction::ToLevel(value.get<std::string>());
}

// Stricter than DecodeLevel: null is a bad entry, and so is a bare number, since percentages are
// saved as text.
std::optional<int> DecodePercentage(const Json& value) {
    return value.is_string() ? ParseInt(value.get<std::string>()) : std::nullopt;
}

// Reads one member of a saved range up to its first bad entry, and tells whether there was none.
template <class Value>
bool ReadEntries(const Json& saved, const char* member, std::optional<Value> (*decode)(const Json&),
                 ByHand<Value>& hands) {
    const auto entries = saved.find(member);
    // A missing member counts as damage too, which is why MakingDataToSaveData writes both members
    // even when they are empty.
    if (entries == saved.end() || !entries->is_object()) return false;
    for (const auto& entry : entries->items()) {
        // Only the grid's hands have a place in the range.
        if (!hands.contains(entry.key())) continue;
        const std::optional<Value> value = decode(entry.value());
        // The hands are filled in place, so the entries read before the bad one keep their values
        // and the rest stay at their defaults.
        if (!value) return false;
        hands.at(entry.key()) = *value;
    }
    return true;
}

template <class Value>
ByHand<Value> ReadHands(const RangeSlot& slot, const char* member,
                        std::optional<Value> (*decode)(const Json&)) {
    // Value{} is Fold for levels and 0 for percentages, the same values that saving leaves out.
    ByHand<Value> hands = ForEveryHand(Value{});
    const std::string key = OriginalRange::GetSaveKey(slot);
    // Text that does not parse becomes a null value, in which no member is found, so it takes the
    // same path as a damaged range.
    const Json saved = ParseJson(UserData::GetOriginalRange(key)).value_or(Json());
    if (!ReadEntries(saved, member, decode, hands)) UserData::KeepDamagedOriginalRange(key);
    return hands;
}

template <class Spot>
HandPool ReviewPoolOf(const std::map<Spot, IncorrectMarks>& marks, const Spot& spot) {
    // The check keeps a spot without marks from throwing in at(); it gets an empty pool.
    return marks.contains(spot) ? marks.at(spot).ReviewPool() : HandPool{};
}

}  // namespace

RangeLevel BaseAction::ToLevel(const std::string& action) {
    if (action == raise) return RangeLevel::Raise;
    return action == call ? RangeLevel::Call : RangeLevel::Fold;
}

std::optional<RangeSlot> RangeSlot::ForOpening(int playerCount, int position,
                                               const std::string& rangeSource) {
    const std::optional<int> set = OriginalRange::SetNumber(rangeSource);
    if (!set) return std::nullopt;
    return RangeSlot{*set, RangeType::open, SixSeatPosition(playerCount, position)};
}

std::optional<RangeSlot> RangeSlot::ForThreeBet(int playerCount, int position, int opener,
                                                const std::string& rangeSource) {
    const std::optional<int> set = OriginalRange::SetNumber(rangeSource);
    if (!set) return std::nullopt;
    // Both seats are translated. At a three-seat table, the big blind (2) against the button (1)
    // becomes position 5 against raiser 1.
    return RangeSlot{*set, RangeType::threeBet, SixSeatPosition(playerCount, position),
                     SixSeatPosition(playerCount, opener)};
}

std::map<int, IncorrectMarks> OriginalRange::incorrectRange;
std::map<std::pair<int, int>, IncorrectMarks> OriginalRange::incorrectRange3Bet;

std::optional<int> OriginalRange::SetNumber(const std::string& rangeSource) {
    if (rangeSource == RangeSource::original1) return 1;
    if (rangeSource == RangeSource::original2) return 2;
    return std::nullopt;
}

// Set 1, position 5 against raiser 1 gives "1_3Bet_5_1", while an opening slot ends after its
// position, as in "1_Open_5". Ranges are found again only by this text, so a changed format would
// cut off those already saved.
std::string OriginalRange::GetSaveKey(const RangeSlot& slot) {
    std::string key =
        fmt::format("{}_{}_{}", slot.targetRangeNumber, slot.targetRangeType, slot.positionNumber);
    if (slot.targetRangeType == RangeType::threeBet) key += fmt::format("_{}", slot.raiserPositionNumber);
    return key;
}

OriginalRange::SaveData OriginalRange::MakingDataToSaveData(const RangeSlot& slot,
                                                            const ByHand<std::string>& baseAction,
                                                            const RangePercentages& raisePercent) {
    // Both members start as objects, so that a range that folds everything still has the shape
    // that ReadEntries demands.
    Json saved = {{actionsMember, Json::object()}, {percentagesMember, Json::object()}};
    for (const auto& [hand, action] : baseAction) {
        if (action != BaseAction::fold) saved[actionsMember][hand] = action;
    }
    for (const auto& [hand, percentage] : raisePercent) {
        // Written as text because DecodePercentage accepts nothing else.
        if (percentage != 0) saved[percentagesMember][hand] = std::to_string(percentage);
    }
    return {.key = GetSaveKey(slot), .data = WriteJson(saved)};
}

bool OriginalRange::IsSaved(const RangeSlot& slot) {
    // Looks only for text under the key and does not parse it, so a damaged range counts as saved
    // as well.
    return !UserData::GetOriginalRange(GetSaveKey(slot)).empty();
}

RangeLevels OriginalRange::GetRangeLevel(const RangeSlot& slot) {
    return ReadHands(slot, actionsMember, DecodeLevel);
}

RangePercentages OriginalRange::GetRangePercentage(const RangeSlot& slot) {
    return ReadHands(slot, percentagesMember, DecodePercentage);
}

Range OriginalRange::GetRange(const RangeSlot& slot) {
    // Each half parses the saved text for itself, so a bad entry in one member does not cut short
    // the other.
    return {GetRangeLevel(slot), GetRangePercentage(slot)};
}

HandPool OriginalRange::GetQuestionRange(const RangeSlot& slot) {
    return GetRange(slot).QuestionPool();
}

void OriginalRange::MakeIncorrectRange(const OpeningResult& result) {
    incorrectRange.clear();
    // Each emplace builds the marks from the answers, which must therefore hold every hand of the
    // grid.
    for (const auto& [position, answers] : result) incorrectRange.emplace(position, answers);
}

void OriginalRange::MakeIncorrectRange3Bet(const ThreeBetResult& result) {
    incorrectRange3Bet.clear();
    for (const auto& [position, openers] : result) {
        for (const auto& [opener, answers] : openers)
            incorrectRange3Bet.emplace(std::pair(position, opener), answers);
    }
}

HandPool OriginalRange::GetIncorrectQuestionRange(const std::string& targetRangeType, int positionNumber,
                                                  int raiserPositionNumber) {
    if (targetRangeType == RangeType::open) return ReviewPoolOf(incorrectRange, positionNumber);
    if (targetRangeType == RangeType::threeBet)
        return ReviewPoolOf(incorrectRange3Bet, {positionNumber, raiserPositionNumber});
    // A type that is neither of the two gets the whole grid as its pool.
    return HandGrid::ColumnByColumn();
}
