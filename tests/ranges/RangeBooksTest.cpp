/*
 * Pins the opening and three-bet range books, the question pools drawn from them, and the custom
 * ranges users save. The big spot tables boil a range of 169 hands down to five numbers, so an
 * altered entry tends to show as a changed count or sum. The later tests fix how lookups answer
 * for an absent spot, how wrong answers become a review pool, and how saved text is written and
 * read back.
 */
#include "ranges/OriginalRange.h"
#include "ranges/Setting.h"
#include "ranges/Setting3Bet.h"
#include "store/UserData.h"
#include "support/DataTest.h"
#include "support/SaveRange.h"

namespace {

using namespace testing;
using RangeBooksTest = DataTest;

// The hands that raise, call and fold; the mixed hands; the sum of their percentages.
using Tally = std::array<int, 5>;

// Slots are picked as 2 minus the enum value, so a raise goes to slot 0 and a fold to slot 2. A
// hand in levels without an entry in percentages makes at throw.
Tally TallyOf(const ::Range& range) {
    Tally tally{};
    for (const auto& [hand, level] : range.levels) {
        const int percentage = range.percentages.at(hand);
        EXPECT_TRUE(level != RangeLevel::Raise || percentage == 0) << hand;
        ++tally.at(2 - static_cast<int>(level));
        tally[3] += percentage != 0;
        tally[4] += percentage;
    }
    return tally;
}

// The named hands get one wrong answer among right ones, and 72o gets right answers alone. A
// review pool must therefore take a hand with a single false and leave out 72o.
HandAnswers WrongOn(const HandPool& hands) {
    HandAnswers answers = ForEveryHand(std::vector<bool>());
    answers.at("72o") = {true, true};
    for (const std::string& hand : hands) answers.at(hand) = {true, false, true};
    return answers;
}

TEST_F(RangeBooksTest, OpeningSpotsMatchTheirCheckCounts) {
    // Columns are seats, position, tally and question pool size. In the first row 148 raises and
    // 21 folds make up the 169 hands, and two mixed hands add up to 160 percent.
    const std::tuple<int, int, Tally, int> spots[] = {
        {2, 1, {148, 0, 21, 2, 160}, 160},   {3, 1, {75, 0, 94, 5, 263}, 109},
        {3, 3, {53, 63, 53, 60, 2597}, 142}, {6, 1, {78, 0, 91, 5, 319}, 112},
        {6, 2, {57, 0, 112, 3, 48}, 87},     {6, 3, {39, 0, 130, 7, 244}, 76},
        {6, 4, {37, 0, 132, 2, 28}, 64},     {6, 5, {20, 87, 62, 15, 895}, 130},
        {6, 6, {34, 81, 54, 83, 2548}, 143},
    };
    for (const auto& [seats, position, tally, poolSize] : spots) {
        SCOPED_TRACE(Message() << seats << " seats, position " << position);
        EXPECT_EQ(TallyOf({Setting::GetRangeDictionary(seats, position, "AI"),
                           Setting::GetRangePercentage(seats, position, "AI")}),
                  tally);
        EXPECT_THAT(Setting::GetQuestionRange(seats, position, "AI"), SizeIs(poolSize));
    }
}

TEST_F(RangeBooksTest, ThreeBetSpotsMatchTheirCheckCounts) {
    const std::tuple<int, int, int, Tally> spots[] = {
        {2, 2, 1, {38, 61, 70, 30, 1771}},  {3, 2, 1, {14, 50, 105, 28, 1004}},
        {3, 2, 3, {11, 118, 40, 71, 1420}}, {3, 3, 1, {33, 1, 135, 6, 379}},
        {6, 1, 4, {10, 14, 145, 11, 612}},  {6, 1, 3, {11, 13, 145, 16, 697}},
        {6, 1, 2, {11, 13, 145, 22, 994}},  {6, 2, 4, {9, 10, 150, 9, 478}},
        {6, 2, 3, {11, 10, 148, 10, 471}},  {6, 3, 4, {9, 8, 152, 9, 546}},
        {6, 5, 4, {3, 47, 119, 14, 327}},   {6, 5, 3, {7, 48, 114, 15, 359}},
        {6, 5, 2, {11, 51, 107, 15, 444}},  {6, 5, 1, {14, 60, 95, 28, 1160}},
        {6, 5, 6, {13, 111, 45, 60, 1775}}, {6, 6, 4, {12, 4, 153, 10, 455}},
        {6, 6, 3, {16, 3, 150, 11, 451}},   {6, 6, 2, {23, 2, 144, 13, 549}},
        {6, 6, 1, {29, 0, 140, 9, 499}},
    };
    for (const auto& [seats, position, opener, tally] : spots) {
        SCOPED_TRACE(Message() << seats << " seats, position " << position << " against " << opener);
        EXPECT_EQ(TallyOf({Setting3Bet::GetRangeLevel(seats, position, opener, "AI"),
                           Setting3Bet::GetRangePercentage(seats, position, opener, "AI")}),
                  tally);
    }
}

TEST_F(RangeBooksTest, SuitedAndOffsuitHandsAreNotMixedUp) {
    const RangeLevels button = Setting::GetRangeDictionary(6, 1, "AI");
    EXPECT_EQ(button.at("A2s"), RangeLevel::Raise);
    EXPECT_EQ(button.at("A2o"), RangeLevel::Fold);
    // The map runs down the columns of the hand grid, so AKo follows AA, while handList holds
    // rows: entry 1 is the king row.
    EXPECT_EQ(std::next(button.begin())->first, "AKo");
    EXPECT_EQ(Setting::GetRange(6, 4, "AI").At("QJo").percentage, 24);
    EXPECT_EQ(Setting3Bet::GetRange(2, 2, 1, "AI").At("K2s").percentage, 63);
    EXPECT_THAT(Setting::handList[1], ElementsAre("AKo", "KK", "KQs", "KJs", "KTs", "K9s", "K8s", "K7s",
                                                  "K6s", "K5s", "K4s", "K3s", "K2s"));
}

TEST_F(RangeBooksTest, ThreeBetKeysAreTheSeatsOnOffer) {
    const auto& book = Setting3Bet::rangeLevel.at("AI");
    EXPECT_THAT(book.at(2), ElementsAre(Key(2)));
    EXPECT_THAT(book.at(3), ElementsAre(Pair(0, IsEmpty()), Key(2), Key(3)));
    EXPECT_THAT(book.at(6), ElementsAre(Pair(0, IsEmpty()), Key(1), Key(2), Key(3), Key(5), Key(6)));
    // Openers keep the order 4, 3, 2, 1, 6, which a container sorted by number would break.
    EXPECT_THAT(book.at(6).at(5), ElementsAre(Key(4), Key(3), Key(2), Key(1), Key(6)));
}

TEST_F(RangeBooksTest, MissingSpotIsEmptyOrThrows) {
    // GetRange, GetRangePercentage and the three-bet GetRangeLevel answer an absent spot with an
    // empty result, while GetRangeDictionary and the question pools throw, so callers can't swap
    // one for another freely.
    EXPECT_TRUE(Setting::GetRange(2, 2, "AI").IsEmpty());
    EXPECT_THAT(Setting::GetRangePercentage(6, 1, "ai"), IsEmpty());
    EXPECT_THROW(Setting::GetRangeDictionary(2, 2, "AI"), std::out_of_range);
    EXPECT_THROW(Setting::GetQuestionRange(6, 0, "AI"), std::out_of_range);
    EXPECT_THROW(Setting::GetIncorrectQuestionRange(6, 1, "AI"), std::out_of_range);
    EXPECT_THAT(Setting3Bet::GetRangeLevel(6, 4, 3, "AI"), IsEmpty());
    EXPECT_THROW(Setting3Bet::GetQuestionRange(3, 0, 1, "AI"), std::out_of_range);
    EXPECT_THROW(Setting3Bet::GetIncorrectQuestionRange(3, 2, 1, "AI"), std::out_of_range);
}

TEST_F(RangeBooksTest, QuestionPoolAddsNeighboursColumnByColumn) {
    // A hand brings along its grid neighbours above, below, left and right: KQs adds AQs, QQ, KK
    // and KJs, while AA in the corner has just two. A neighbour shared by two hands, such as AKo
    // for AA and KK, is listed once.
    const std::pair<HandPool, HandPool> cases[] = {
        {{}, {}},
        {{"AA"}, {"AA", "AKo", "AKs"}},
        {{"22"}, {"32o", "32s", "22"}},
        {{"KQs"}, {"KK", "AQs", "KQs", "QQ", "KJs"}},
        {{"AA", "KK"}, {"AA", "AKo", "AKs", "KK", "KQo", "KQs"}},
    };
    for (const auto& [hands, pool] : cases) {
        ::Range called = {ForEveryHand(RangeLevel::Fold), ForEveryHand(0)}, mixed = called;
        for (const std::string& hand : hands) {
            called.levels.at(hand) = RangeLevel::Call;
            mixed.percentages.at(hand) = 25;
        }
        // A call at 0 percent and a fold mixed with 25 percent are equally worth asking, so both
        // ranges give one pool.
        EXPECT_EQ(called.QuestionPool(), pool);
        EXPECT_EQ(mixed.QuestionPool(), pool);
    }
}

TEST_F(RangeBooksTest, ReviewAsksTheWrongHandsOfTheDrillsOwnPositions) {
    for (const char* source : {"AI", "Original1"}) {
        SCOPED_TRACE(source);
        // The second call replaces the pools of the first for this source and table size, so the
        // 22 at position 1 is gone. Unlike question pools, review pools take no neighbours.
        Setting::MakeIncorrectRange({{1, WrongOn({"22"})}}, 3, source);
        Setting::MakeIncorrectRange({{3, WrongOn({"AKs", "AKo"})}}, 3, source);
        EXPECT_THAT(Setting::GetIncorrectQuestionRange(3, 3, source), ElementsAre("AKo", "AKs"));
        EXPECT_THAT(Setting::GetIncorrectQuestionRange(3, 1, source), IsEmpty());

        Setting3Bet::MakeIncorrectRange({{3, {{1, WrongOn({"22"})}}}}, 3, source);
        Setting3Bet::MakeIncorrectRange({{2, {{1, WrongOn({})}, {3, WrongOn({"T9s"})}}}}, 3, source);
        EXPECT_THAT(Setting3Bet::GetIncorrectQuestionRange(3, 2, 3, source), ElementsAre("T9s"));
        EXPECT_THAT(Setting3Bet::GetIncorrectQuestionRange(3, 2, 1, source), IsEmpty());
        EXPECT_THAT(Setting3Bet::GetIncorrectQuestionRange(3, 3, 1, source), IsEmpty());
    }
    Setting::MakeIncorrectRange({}, 3, "Original2");
    Setting3Bet::MakeIncorrectRange({}, 3, "Original2");
    EXPECT_THAT(Setting::GetIncorrectQuestionRange(3, 3, "AI"), SizeIs(2));
    EXPECT_THAT(Setting3Bet::GetIncorrectQuestionRange(3, 2, 3, "AI"), SizeIs(1));
}

TEST_F(RangeBooksTest, SmallTablesReadTheCustomSlotOfTheSameSeatName) {
    // Custom slots use the six-seat numbering. At three seats, position 2 reads slot 5 and
    // position 3 reads slot 6, so a small table's position number is not its slot number.
    constexpr int btn = 1, bb = 5, sb = 6;
    SaveRange({1, "Open", sb}, {"AA"});
    SaveRange({2, "3Bet", bb, sb}, {"22"});
    SaveRange({2, "3Bet", bb, btn}, {"KK"});

    EXPECT_THAT(Setting::GetQuestionRange(3, 3, "Original1"), ElementsAre("AA", "AKo", "AKs"));
    EXPECT_EQ(Setting::GetRangeDictionary(6, sb, "Original1").at("AA"), RangeLevel::Raise);
    EXPECT_THAT(Setting::GetQuestionRange(6, 3, "Original1"), IsEmpty());
    EXPECT_THAT(Setting::GetQuestionRange(3, 3, "Original2"), IsEmpty());
    EXPECT_THAT(Setting3Bet::GetQuestionRange(3, 2, 3, "Original2"), ElementsAre("32o", "32s", "22"));
    EXPECT_EQ(Setting3Bet::GetRangeLevel(2, 2, 1, "Original2").at("KK"), RangeLevel::Raise);
    EXPECT_TRUE(OriginalRange::IsSaved(RangeSlot::ForThreeBet(2, 2, 1, "Original2").value()));
    EXPECT_FALSE(OriginalRange::IsSaved(RangeSlot::ForThreeBet(6, 2, 1, "Original2").value()));
}

TEST_F(RangeBooksTest, CustomRangeIsSavedWithoutItsFolds) {
    // Folds and zero percentages can be left out because reading starts from a fold at 0 for every
    // hand.
    const auto mixed = OriginalRange::MakingDataToSaveData(
        {2, "3Bet", 6, 1}, {{"KQs", "C"}, {"AA", "R"}, {"72o", "F"}}, {{"AA", 0}, {"KQs", 40}});
    EXPECT_EQ(mixed.key, "2_3Bet_6_1");
    EXPECT_EQ(mixed.data, R"({"baseAction":{"KQs":"C","AA":"R"},"raisePercent":{"KQs":"40"}})");
    const auto folds = OriginalRange::MakingDataToSaveData({1, "Open", 4, 3}, {{"AA", "F"}}, {});
    EXPECT_EQ(folds.key, "1_Open_4");
    EXPECT_EQ(folds.data, R"({"baseAction":{},"raisePercent":{}})");
}

TEST_F(RangeBooksTest, CustomRangeIsReadUpToItsFirstBadEntry) {
    // A value of the wrong kind ends its section but keeps what came before: the number for TT
    // leaves 99 a fold, while null and the unknown letter r are passed over. The sections are
    // independent, so an array as baseAction still lets AKs get its 30. Percentages aren't clamped
    // (150 - 5 = 145), and unknown hands such as Zz are skipped whatever their value.
    const std::pair<const char*, Tally> cases[] = {
        {"", {0, 0, 169, 0, 0}},
        {"[1", {0, 0, 169, 0, 0}},
        {R"({"baseAction":{"AA":"R","KK":null,"QQ":"r","JJ":"C","TT":1,"99":"R"}})", {1, 1, 167, 0, 0}},
        {R"({"baseAction":["R"],"raisePercent":{"AKs":"30","KQs":"x","QJs":"20"}})", {0, 0, 169, 1, 30}},
        {R"({"baseAction":{"AA":"C"},"raisePercent":{"AA":"150","KK":"-5","QQ":7,"JJ":"1"}})",
         {0, 1, 168, 2, 145}},
        {R"({"baseAction":{"Zz":1,"AA":"R","ak":"C"},"raisePercent":{"Zz":"x","KK":"20","":"5"}})",
         {1, 0, 168, 1, 20}},
    };
    for (const auto& [text, tally] : cases) {
        UserData::SetOriginalRange("1_Open_4", text);
        EXPECT_EQ(TallyOf(OriginalRange::GetRange({1, "Open", 4})), tally) << text;
    }
}

TEST(SettingTest, PositionsCountAgainstTheOrderOfPlay) {
    std::vector<std::string> names;
    // Position numbers fall as play moves on from the button: the seat after it is position 6, the
    // next one 5. With the button at 4, the first seat is UTG.
    Setting::buttonPosition = 4;
    for (const auto& [seat, place] : Setting::playerPosition.at(6)) {
        names.push_back(Setting::positionName.at(6).at(Setting::PositionOfSeat(seat)));
    }
    EXPECT_THAT(names, ElementsAre("UTG", "HJ", "CO", "BTN", "SB", "BB"));
}

TEST(SettingTest, PreviousBetLevelIsForgottenWithEachStreet) {
    // The rows are one sequence and depend on their order. Going from 10 to 30 remembers 10, but
    // setting 0 clears the memory instead of keeping 30.
    for (const auto& [amount, before] : {std::pair(10, 0), {30, 10}, {0, 0}, {10, 0}}) {
        Setting::SetNowBetAmount(amount);
        EXPECT_EQ(Setting::nowBetAmount(), amount);
        EXPECT_EQ(Setting::beforBetAmount, before);
    }
}

}  // namespace
