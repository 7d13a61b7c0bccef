/*
 * Checks what the computer seats decide, without playing a hand: the tests write board, bets,
 * raisers and cards straight into the game's shared state and ask one seat to act. Before the flop
 * the choice is asked of HoldemAI directly; later it goes through the seat's own Action. Some
 * choices are random, so those are measured as a share of many tries. As the state is static, a
 * test has to set what its case depends on before it asks.
 */
#include "ringgame/HoldemAI.h"
#include "ringgame/TableTest.h"

namespace {

using ActionType = Holdem::ActionType;
constexpr ActionType folds = ActionType::Fold, calls = ActionType::Call, bets = ActionType::Bet;

// Six seats with the button on seat 1.
class OpponentTest : public TableTest {
protected:
    enum Seats { btn = 1, sb, bb, utg, hj, co };

    OpponentTest() {
        SitDown(6, btn);
        GameMaster::smallBlindPlayer = sb;
        GameMaster::bigBlindPlayer = bb;
    }

    static void OnBoard(const std::string& board, int betCount) {
        GameMaster::board = Cards(board);
        // Three cards give street 1, four give 2 and five give 3, so the board must hold at least
        // the flop.
        GameMaster::nowStreetId = static_cast<int>(GameMaster::board.size()) - 2;
        GameMaster::nowBetCount = betCount;
        Setting::SetNowBetAmount(20 * betCount);
    }

    ActionType Acts(int seat, const std::string& hand) {
        // The seat is made ready and its stack refilled before the cards go in, so that chips bet
        // in one try do not weigh on the next.
        Seat(seat).NewGameReady();
        Seat(seat).SetStack(Setting::startChip);
        Seat(seat).hand = Cards(hand);
        return Seat(seat).Action();
    }

    double ShareOfBets(int seat, const std::string& hand) {
        // With 400 tries a share of 1/2 has a standard deviation of 0.025, so the tolerance of
        // 0.08 in the callers is just over three of them.
        constexpr int tries = 400;
        int count = 0;
        for (int i = 0; i < tries; ++i) count += Acts(seat, hand) == bets;
        return static_cast<double>(count) / tries;
    }
};

TEST_F(OpponentTest, PreFlopGoesByScoreSeatAndBets) {
    // A bet count of 1 is the big blind alone, so a call by bb there is a check. The answers do
    // not simply tighten as bets are added: 7s 7h in hj folds after 2 but calls after 3.
    const std::tuple<int, int, const char*, ActionType> cases[] = {
        {1, utg, "9s Ks", bets}, {1, utg, "Ks Js", folds}, {1, utg, "Ks 9h", folds}, {1, hj, "Ks Js", folds},
        {1, co, "Ks Js", bets},  {1, co, "Qs Th", folds},  {1, btn, "Qs Th", bets},  {1, btn, "Qs 8h", folds},
        {1, sb, "Qs Th", bets},  {1, sb, "Qs 8h", calls},  {1, sb, "Qs 6h", folds},  {1, bb, "Ks Js", bets},
        {1, bb, "7s 2h", calls}, {2, bb, "7s 7h", bets},   {2, bb, "Qs 8h", calls},  {2, bb, "Qs 6h", folds},
        {2, sb, "2s 2h", bets},  {2, sb, "Ks Js", folds},  {2, co, "2s 2h", calls},  {2, hj, "7s 7h", folds},
        {2, hj, "8s 8h", bets},  {3, hj, "7s 7h", calls},  {3, hj, "5s 5h", folds},  {3, hj, "Ks Ah", bets},
        {4, bb, "8s 8h", calls}, {4, bb, "7s 7h", folds},  {5, bb, "Qs Qh", folds},  {6, bb, "Ks Kh", bets},
    };
    for (const auto& [betCount, seat, hand, expected] : cases) {
        GameMaster::nowBetCount = betCount;
        EXPECT_EQ(HoldemAI::PreFlop(seat, Cards(hand), 0).actionType, expected)
            << hand << " in seat " << seat << " after " << betCount;
    }
}

TEST_F(OpponentTest, DistanceCountsOnlySeatsStillIn) {
    // The steps run to the small blind, not to the button: 4, 5, 6, 1, 2 makes four. Without seats
    // 5 and 1 two remain, and the small blind itself gives 0.
    EXPECT_EQ(GameMaster::GetButtonDistanse(utg), 4);
    Seat(hj).ActionFold();
    Seat(btn).ActionFold();
    EXPECT_EQ(GameMaster::GetButtonDistanse(utg), 2);

    GameMaster::smallBlindPlayer = btn;
    EXPECT_EQ(GameMaster::GetButtonDistanse(btn), 0);
}

TEST_F(OpponentTest, AfterTheFlopDrawsComeBeforeMadeHands) {
    // With no bet yet, calls means a check. As 6s on Ks 8s 3h 2s folds to a bet just as it does on
    // the 2d turn, where it is only a draw; on the river the same flush bets and calls.
    const std::tuple<const char*, int, const char*, ActionType> cases[] = {
        {"Ks 8s 3h", 0, "Ad 6c", calls},       {"Ks 8s 3h", 1, "Ad 6c", folds},
        {"Ks 8s 3h", 1, "As 6s", calls},       {"Ks 8s 3h", 2, "8d 6c", calls},
        {"Ks 8s 3h", 0, "8d 6c", calls},       {"Ks 8s 3h", 0, "8d 3c", bets},
        {"Ks 8s 3h", 2, "8d 3c", calls},       {"Ks 8s 7h", 1, "9d Jc", calls},
        {"Ks 8s 3h 2d", 1, "As 6s", folds},    {"Ks 8s 3h 2d", 1, "Kd Qc", folds},
        {"Ks 8s 3h 2d", 0, "Kd 8c", bets},     {"Ks 8s 3h 2d", 1, "Kd 8c", calls},
        {"Ks 8s 3h 2s", 1, "As 6s", folds},    {"Ks 8s 3h 2s Jd", 0, "As 6s", bets},
        {"Ks 8s 3h 2s Jd", 1, "Kd Qc", folds}, {"Ks 8s 3h 2s Jd", 1, "As 6s", calls},
    };
    for (const auto& [board, betCount, hand, expected] : cases) {
        OnBoard(board, betCount);
        EXPECT_EQ(Acts(co, hand), expected) << hand << " on " << board << " after " << betCount;
    }
    // The action alone would not show which draw was recognised, so the notes of seat 6, which is
    // co, are checked too.
    EXPECT_THAT(TakeInfos(), testing::IsSupersetOf({"プレイヤー6　（フラッシュドロー0だな）",
                                                    "プレイヤー6　（ストレートドロー1だな）"}));
}

TEST_F(OpponentTest, SeatsBeforeTheRaiserCheckToItAndItOftenBetsAgain) {
    // The raiser of the street before counts: hj on the flop, utg on the turn, btn on the river.
    // Seats that act ahead of him check even three kings, and he himself bets with nothing half
    // the time on the flop and a third of the time later.
    GameMaster::preFlopRaiserNumber = hj;
    GameMaster::flopRaiserNumber = utg;
    GameMaster::turnRaiserNumber = btn;

    OnBoard("Ks 8s 3h", 0);
    EXPECT_EQ(Acts(utg, "Kd Kc"), calls);
    EXPECT_EQ(Acts(co, "Kd Kc"), bets);
    EXPECT_EQ(Acts(btn, "Kd Kc"), bets);
    EXPECT_NEAR(ShareOfBets(hj, "Ad 6c"), 1.0 / 2, 0.08);
    OnBoard("Ks 8s 3h", 1);
    EXPECT_NEAR(ShareOfBets(utg, "Kd Kc"), 1.0 / 2, 0.08);

    OnBoard("Ks 8s 3h Jd", 0);
    EXPECT_EQ(Acts(hj, "Kd Kc"), bets);
    EXPECT_NEAR(ShareOfBets(utg, "Ad 6c"), 1.0 / 3, 0.08);
    OnBoard("Ks 8s 3h Jd 2c", 0);
    EXPECT_EQ(Acts(co, "Kd Kc"), calls);
    EXPECT_NEAR(ShareOfBets(btn, "Ad 6c"), 1.0 / 3, 0.08);
}

}  // namespace
