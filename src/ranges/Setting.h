// The table that every mode plays at, and the book of opening ranges. Nothing of it is saved.
#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"
#include "ranges/Range.h"

// Seats run clockwise from the player's, seat 1. Position numbers count the other way, from the button's 1.
class Setting {
public:
    // By table size, then by seat or position number.
    template <class Value>
    using BySeat = std::map<int, std::map<int, Value>>;

    Setting() = delete;

    // The position number of a seat that is not chosen, and so changes from hand to hand.
    static constexpr int unfixed = 0;

    static constexpr int startChip = 1000;
    static constexpr int bigBlind = 10;
    static constexpr int smallBlind = 5;

    static inline int playerCount = 6;  // 2, 3 or 6
    static inline int fixButtonPosition = unfixed;
    static inline int buttonPosition = 1;  // the button's seat, which is also the player's position number
    static inline bool debug_OpenHandMode = false;

    // The bet level of the running street, and the level before it; both are 0 after a write of 0.
    static int nowBetAmount() { return betLevel; }
    static void SetNowBetAmount(int amount);
    static inline int beforBetAmount = 0;

    static const BySeat<Vec3> playerPosition;
    static const BySeat<Vec3> buttonImagePosition;
    static const BySeat<Vec3> betAmountPosition;  // relative to the seat
    static const HandGrid::Names& handList;
    static const BySeat<std::string> positionName;

    // At the running hand's table.
    static int PositionOfSeat(int seat);
    static const std::string& NameOfPosition(int position);

    static bool isEnableBrowserEditionPromotion();
    static std::string appURL_Android();
    static std::string appURL_iOS();
    static std::string logDownLoadURL();
    static std::string logReceiverURL();

    // The opening book. For a spot that the built-in book lacks, GetRange and GetRangePercentage are empty
    // and the other look-ups throw std::out_of_range.
    static Range GetRange(int playerCount, int selfPosition, const std::string& rangeSource);
    static RangeLevels GetRangeDictionary(int playerCount, int selfPosition, const std::string& rangeSource);
    static RangePercentages GetRangePercentage(int playerCount, int selfPosition,
                                               const std::string& rangeSource);
    static HandPool GetQuestionRange(int playerCount, int selfPosition, const std::string& rangeSource);

    // The review: first mark a drill's wrong answers, then ask for them spot by spot.
    static void MakeIncorrectRange(const OpeningResult& result, int playerCount,
                                   const std::string& rangeSource);
    static HandPool GetIncorrectQuestionRange(int playerCount, int selfPosition,
                                              const std::string& rangeSource);

private:
    static inline int betLevel = 0;

    // By range source.
    static const std::map<std::string, BySeat<RangeLevels>> recommendedRange;
    static const std::map<std::string, BySeat<RangePercentages>> rangePercentage;

    static BySeat<IncorrectMarks> incorrectRange;
};
