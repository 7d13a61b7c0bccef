/*
 * Drives the ring game's hand picker through taps: pick a seat, choose suited or offsuit, tap two
 * ranks, then start, redraw or cancel. The fixture launches the app in English, and its helpers
 * read the cards back from the image nodes that are visible, so tests compare short names such as
 * "A2o" with what is on screen. What a started game receives is read from GameMaster::fixHand. The
 * recommendation tests save a custom range first, so that the hands to draw from are known.
 */
#include <set>

#include "TitleTest.h"
#include "framework/Kelvo_Asset.h"
#include "ringgame/GameMaster.h"
#include "screens/title/Layout_Title.h"

using namespace testing;

namespace {

class HandPicker : public AppTest {
protected:
    HandPicker() { LaunchIn("English"); }

    void OpenAt(const std::string& seat) {
        GoTo(Screens::title);
        Tap(Menu::ringGame);
        Tap(Seat(seat));
    }
    void TapRanks(const std::string& ranks) {
        for (const char rank : ranks) Tap(std::string("HandSelect/Button_") + rank);
    }
    // An empty slot shows no rank image and adds nothing, so one chosen ace reads as "A" and an
    // untouched panel as an empty string.
    std::string RanksOn(const std::string& panel) const {
        std::string ranks;
        for (const char* slot : {"/Card1", "/Card2"}) {
            for (const std::string& rank : Layout_Title::numberNames) {
                if (IsVisible(panel + slot + "/SelectHandImage_" + rank)) ranks += rank;
            }
        }
        return ranks;
    }
    // A pair gets a suffix too: 99 with the suited choice reads "99s" here, although the game is
    // given plain "99".
    std::string ConfirmedHand() const {
        return RanksOn("Confirm") + (IsVisible("Confirm/Suited") ? "s" : "o");
    }
};

TEST_F(HandPicker, TwoRanksAndTheSuitChoiceNameTheHand) {
    // The panel keeps the order of the taps while fixHand puts the higher rank first: T then J
    // shows "TJs" and starts "JTs". The second card is of suit "s" only for a suited hand that is
    // no pair.
    const struct {
        const char* ranks;
        bool isSuited;
        const char *hand, *secondCard;
    } cases[] = {{"2A", false, "A2o", "Ah"},
                 {"TJ", true, "JTs", "Js"},
                 {"54", true, "54s", "4s"},
                 {"99", true, "99", "9h"}};
    for (const auto& [ranks, isSuited, hand, secondCard] : cases) {
        OpenAt("CO");
        // The first case leaves the picker on offsuit and the second taps no switch, so the choice
        // must be back at suited after a started game.
        if (!isSuited) Tap("HandSelect/SelectHandButtonOffSuit_Off");
        TapRanks(ranks);
        EXPECT_EQ(ConfirmedHand(), std::string(ranks) + (isSuited ? "s" : "o"));
        EXPECT_EQ(At(std::string("Confirm/Card2/SelectHandImage_") + ranks[1]).GetSprite(),
                  Kelvo_Asset::LoadSprite(secondCard));
        Tap("Confirm/ConfirmImageButtonStart");
        AwaitScreen(Screens::game);
        EXPECT_EQ(GameMaster::fixHand, hand);
    }
}

// A page or a driver that asks again straight after a tap must not be offered the control before a frame has
// taken that tap: a second tap in the same frame falls to the guard against chains of taps.
TEST_F(HandPicker, AControlIsNotOfferedWhileATapOnItWaitsForAFrame) {
    OpenAt("UTG");
    const std::string queen = "HandSelect/Button_Q";
    // The button has to be tappable first, or the refusal below could come from a picker that is
    // still opening.
    RunUntil([&] { return CanTap(queen); }, queen);
    const Vec2 point = CentreOf(queen);
    Send(PointerEvent::Kind::Down, point);
    Send(PointerEvent::Kind::Up, point);
    EXPECT_FALSE(CanTap(queen));
    // The raw events gave the first queen and this tap gives the second, hence "QQ".
    Tap(queen);
    EXPECT_EQ(RanksOn("Confirm"), "QQ");
}

TEST_F(HandPicker, GoingBackKeepsTheFirstCardAndCancelKeepsOnlyTheSuitChoice) {
    OpenAt("UTG");
    // This image marks the slot that the next rank fills: Card1 at first, Card2 once the ace is
    // in.
    EXPECT_TRUE(IsVisible("HandSelect/Card1/SelectHandImage2"));
    EXPECT_FALSE(IsVisible("HandSelect/Card2/SelectHandImage2"));
    Tap("HandSelect/SelectHandButtonOffSuit_Off");
    TapRanks("A");
    Tap("HandSelect/Button_Exit");
    Tap(Seat("SB"));
    EXPECT_EQ(RanksOn("HandSelect"), "A");
    EXPECT_TRUE(IsVisible("HandSelect/Card2/SelectHandImage2"));

    TapRanks("K");
    Tap("Confirm/ConfirmImageButtonCancel");
    EXPECT_EQ(RanksOn("HandSelect"), "");
    TapRanks("87");
    // No suit is chosen again after the cancel: the "o" still comes from the switch tapped before
    // the ace.
    EXPECT_EQ(ConfirmedHand(), "87o");
}

TEST_F(HandPicker, ASeatOfALargerTableLeavesNoMarkerBehind) {
    OpenAt("UTG");
    Tap("HandSelect/Button_Exit");
    // UTG has no seat at a table of three, so resetting only the seats of the present table would
    // leave its marker on.
    Tap(Tab(3));
    Tap(Seat("SB"));
    EXPECT_TRUE(IsVisible("HandSelect/Position/SB"));
    EXPECT_FALSE(IsVisible("HandSelect/Position/UTG"));
}

TEST_F(HandPicker, RecommendsEveryHandThatTheSeatPlaysAndNoOther) {
    UserData::SetRangeSourceSetting(RangeSource::original1);
    // "NoHand" and the empty name are no hands, and 32o is saved with a partial figure of 50; none
    // of these may be drawn.
    SaveRange({1, RangeType::open, 1}, {"QQ", "KJo", "76s", "NoHand", ""}, {{"32o", 50}});
    OpenAt("BTN");
    EXPECT_THAT(TextAt("HandSelect/Recommended/Text2"), StartsWith("BTNで練習する"));
    Tap("HandSelect/Recommended/ClickTarget");
    std::set<std::string> drawn;
    // If the three hands are equally likely, forty draws miss one of them about three times in ten
    // million runs.
    for (int i = 0; i < 40; ++i) {
        const char suitBefore = ConfirmedHand().back();
        Tap("Confirm/Redraw/ClickTarget");
        const bool isPair = RanksOn("Confirm") == "QQ";
        // A pair keeps whatever suit choice was there before it, so its suffix is left out of the
        // set; otherwise QQ could appear under two names.
        drawn.insert(isPair ? "QQ" : ConfirmedHand());
        EXPECT_TRUE(!isPair || ConfirmedHand().back() == suitBefore);
    }
    EXPECT_THAT(drawn, UnorderedElementsAre("QQ", "KJo", "76s"));

    Tap("Confirm/ConfirmImageButtonCancel");
    TapRanks("AK");
    EXPECT_FALSE(IsVisible("Confirm/Redraw"));
}

TEST_F(HandPicker, OffersNoRecommendationWhereThereIsNoHandToDraw) {
    // Three cases have nothing to draw from: a seat that is not fixed, the big blind at a table of
    // two, and a custom range saved without hands.
    OpenAt("Unfixed");
    EXPECT_FALSE(IsVisible("HandSelect/Recommended"));

    Tap("HandSelect/Button_Exit");
    Tap(Tab(2));
    Tap(Seat("BB"));
    EXPECT_FALSE(IsVisible("HandSelect/Recommended"));

    UserData::SetRangeSourceSetting(RangeSource::original1);
    SaveRange({1, RangeType::open, 1}, {});
    OpenAt("BTN");
    EXPECT_FALSE(IsVisible("HandSelect/Recommended"));
}

}  // namespace
