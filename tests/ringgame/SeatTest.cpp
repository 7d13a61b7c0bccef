/*
 * Checks a single seat at the table: its labels, chips, icons and cards, and how they change over
 * time. The tests call the seat's actions directly and let frames pass, so no hand is played out.
 * The bet to match is shared state that the tests set before a seat acts on it. The last test
 * needs no table and covers only how chips are written as text.
 */
#include "cards/Pot.h"
#include "framework/Kelvo.h"
#include "ringgame/TableTest.h"
#include "store/UserData.h"

namespace {

class SeatTest : public TableTest {
protected:
    SeatTest() { SitDown(6, 3); }

    bool Shows(int seat, const char* path) const { return Seat(seat).Find(path).IsShown(); }
    std::string FirstCardOf(int seat) const { return Seat(seat).Find("Hand1").GetSprite()->Name(); }
};

TEST_F(SeatTest, LabelsAndBlindsFollowTheButton) {
    EXPECT_EQ(Seat(1).Find("PlayerIconBase/Text").Text(), "<color=#e7ff42>HJ</color>");
    EXPECT_EQ(Seat(4).Find("PlayerIconBase/Text").Text(), "<color=#878787>SB</color>");

    // The numbers are seats, button, small blind, big blind. Heads-up the button itself posts the
    // small blind; otherwise the next seat does, wrapping round: with six seats and the button on
    // 5, the blinds are 6 and 1.
    const std::array<int, 4> cases[] = {{2, 1, 1, 2}, {2, 2, 2, 1}, {3, 3, 1, 2}, {6, 5, 6, 1}, {6, 1, 2, 3}};
    for (const auto& [seats, button, small, big] : cases) {
        SitDown(seats, button);
        const PokerTable::Blinds blinds = PokerTable::PostBlinds(players);
        EXPECT_EQ(std::pair(blinds.smallBlindPlayer, blinds.bigBlindPlayer), std::pair(small, big));
        EXPECT_EQ(Seat(small).chipCount, 995);
        EXPECT_EQ(Seat(big).bettingAmount, 10);
    }
}

TEST_F(SeatTest, BetsHaveDefaultSizesAndStopAtTheStack) {
    Pot::MakePot({{1, 75}}, {1});
    Setting::SetNowBetAmount(0);
    Seat(2).ActionBet(PokerPlayer::defaultBet);
    // With nothing to match, the default is half the pot, cut to whole chips: 75 gives 37.
    EXPECT_EQ(Seat(2).bettingAmount, 37);

    Setting::SetNowBetAmount(100);
    Seat(2).ActionBet(PokerPlayer::defaultBet);
    // Facing a bet, the default is three times it. The 300 is the total for the seat and takes in
    // the 37 already there, so 1000 - 300 = 700 remain.
    EXPECT_EQ(std::pair(Seat(2).bettingAmount, Seat(2).chipCount), std::pair(300, 700));
    EXPECT_FALSE(Seat(2).isAllIn);

    Seat(3).SetStack(35);
    Seat(3).PayBrind(10);
    // After the blind 25 chips are left, too few to match the bet, so the call takes them all and
    // the seat stands at 35.
    Seat(3).ActionCall();
    EXPECT_EQ(Seat(3).bettingAmount, 35);
    EXPECT_TRUE(Seat(3).isAllIn);
    EXPECT_EQ(Seat(3).Find("Chip").Text(), "<color=#ff0000>All In</color>");
    EXPECT_TRUE(Seat(3).Find("AllInGround").IsShown());
    Seat(3).AddStackByWin(70);
    EXPECT_FALSE(Seat(3).Find("AllInGround").IsShown()) << "the white digits would vanish on it";
}

TEST_F(SeatTest, ACallIconFadesAndARaiseIconStays) {
    Setting::SetNowBetAmount(10);
    Seat(2).ActionBet(30);
    Seat(2).ActionCall();
    RunFor(1.1);
    EXPECT_LT(Seat(2).Find("Action/Icon_Call").GetColor().a, 0.6f);

    // A second call has to start the icon afresh at full strength. It holds for at least 0.85
    // seconds and is gone by 1.25.
    Seat(2).ActionCall();
    RunFor(0.85);
    EXPECT_EQ(Seat(2).Find("Action/Icon_Call").GetColor().a, 1);
    RunFor(0.4);
    EXPECT_FALSE(Shows(2, "Action/Icon_Call"));
    EXPECT_TRUE(Shows(2, "Action/Icon_Raise"));

    Seat(2).NewGameReady();
    EXPECT_FALSE(Shows(2, "Action/Icon_Raise"));
}

TEST_F(SeatTest, OnlyThePlayersCardsTurnOver) {
    // The card turns about half a second after the deal: still face down at 0.4, face up and level
    // again at 0.6. Seat 2 gets an empty card and stays face down.
    Seat(1).DealCard({1, "s"});
    Seat(2).DealCard({});
    RunFor(0.4);
    EXPECT_EQ(FirstCardOf(1), "Ura");
    RunFor(0.2);
    EXPECT_EQ(FirstCardOf(1), "As");
    EXPECT_EQ(Seat(1).Find("Hand1").Rotation().y, 0);
    EXPECT_EQ(FirstCardOf(2), "Ura");

    UserData::SetSpeedSetting(SpeedSetting::fast);
    Seat(1).NewGameReady();
    Seat(1).DealCard({13, "d"});
    RunFrames(1);
    EXPECT_EQ(FirstCardOf(1), "Kd");
}

TEST_F(SeatTest, ADealThatInterruptsAnotherStillLandsInTheSlot) {
    // The slot is measured before the first deal, while the card rests there. If the second deal
    // took the place of a card in flight for its target, the card would end up beside it.
    const Vec2 slot = Seat(1).Find("Hand1").WorldPosition();
    Seat(1).DealCard({1, "s"});
    RunFor(0.1);
    Seat(1).NewGameReady();
    Seat(1).DealCard({2, "c"});
    RunFor(1);
    EXPECT_LT((Seat(1).Find("Hand1").WorldPosition() - slot).Length(), 0.01f);
    EXPECT_EQ(FirstCardOf(1), "2c");
}

TEST_F(SeatTest, HandNamesIgnoreTheOrderOfTheDeal) {
    // The higher rank comes first whatever was dealt first, and a pair takes no suffix.
    for (const auto& [cards, name] : {std::pair("Kd Ad", "AKs"), {"7c 7h", "77"}, {"Th 2s", "T2o"}}) {
        Seat(1).hand = Cards(cards);
        EXPECT_EQ(Seat(1).GetHandName(), name);
    }
}

// The player's cards are the largest thing at the table, and the tag of an all-in stays for long.
TEST_F(SeatTest, ThePlayersAllInTagLiesClearOfCardsAndSeatsAtEveryTableSize) {
    const auto area = [](const Node& node) { return node.WorldTransform().Bounds(node.GetLook().Area()); };
    const Rect screen = Rect::Around({}, {Kelvo::baseWidth, Kelvo::baseHeight}).Grown(-8);
    for (const int seats : {2, 3, 6}) {
        SitDown(seats, heroSeat);
        const Rect tag = area(Seat(heroSeat).Find("Action/Icon_AllIn"));
        // The overlap equals the tag only if the whole tag lies on the screen, at least 8 units
        // from the edge.
        EXPECT_EQ(screen.Overlap(tag), tag) << seats << " seats";
        const Node& button = Kelvo_LayoutController::TF->Children().front()->Find("Button/DealerButton");
        EXPECT_TRUE(tag.Overlap(area(button)).IsEmpty()) << seats << " seats: it covers the button";
        for (const auto& [seat, player] : players) {
            for (const char* piece : {"Hand1", "Hand2", "Plate", "BetAmount"}) {
                EXPECT_TRUE(tag.Overlap(area(player->Find(piece))).IsEmpty())
                    << seats << " seats: it covers " << piece << " of seat " << seat;
            }
        }
    }
}

TEST(ChipText, BigBlindsAreCutToTenths) {
    GameMaster::chipViewBBMode = true;
    for (const auto& [chips, text] :
         {std::pair(1000, "100BB"), {999, "99.9BB"}, {3, "0.3BB"}, {0, "0BB"}, {-25, "-2.5BB"}})
        EXPECT_EQ(GameMaster::GetChipCountString(chips), text);
    // Cut, not rounded, and towards zero: -39 / 20 is -1.95 and becomes -1.9.
    EXPECT_EQ(GameMaster::GetChipCountString(-39, 20), "-1.9BB");
}

}  // namespace
