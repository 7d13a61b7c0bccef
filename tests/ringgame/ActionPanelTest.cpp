/*
 * Plays hands through the on-screen betting panel and checks the captions and amounts it shows. A
 * test sits down, scripts the opponents and the board, then uses quick bets, step buttons or the
 * slider knob and reads the chosen amount back. Blinds are 5 and 10 and stacks 1000, which the
 * expected numbers rest on.
 */
#include "ringgame/RingGameTest.h"

namespace {

using testing::ElementsAre;

class ActionPanel : public RingGameTest {
protected:
    std::string Amount() const { return TextAt(Panel("Text")); }

    // The call's caption, the smallest bet, and what each quick bet chooses.
    std::vector<std::string> Offer() {
        // Captions are read before the quick bets, since those change the chosen amount. Red comes
        // last and stays chosen, so a Bet after Offer bets the red amount.
        AwaitTurn();
        std::vector<std::string> offer = {TextAt(Panel("ButtonCenter/Text")),
                                          TextAt(Panel("ButtonRight/Text"))};
        for (const std::string colour : {"Green", "Orange", "Red"}) {
            QuickBet(colour);
            offer.push_back(TextAt(Panel("Button" + colour + "/Text")) + " " + Amount());
        }
        return offer;
    }
};

TEST_F(ActionPanel, TheOfferFollowsTheBetting) {
    SitDown(2, 1);
    GiveOpponents({modest});
    EXPECT_THAT(Offer(), ElementsAre("コール", "レイズ\n20", "2BB 20", "2.5BB 25", "3BB 30"));
    EXPECT_TRUE(IsVisible("Player/Parent/Seat1/PlayerBaseLight"));
    Bet();

    GiveBoard("Qs 8h 2d");
    EXPECT_THAT(Offer(), ElementsAre("チェック", "ベット\n10", "33% 19", "50% 30", "100% 60"));
    Call();

    // Two pairs bet half the pot.
    GiveBoard("Qs 8h 2d 3c");
    // Facing 30 into a pot of 60, a raise is the call plus a share of the pot after calling: 50%
    // gives 30 + 120 / 2 = 90.
    EXPECT_THAT(Offer(), ElementsAre("コール", "レイズ\n60", "33% 69", "50% 90", "100% 150"));
}

TEST_F(ActionPanel, ARaiseIsAtLeastTheLastOneAndAtMostTheStack) {
    SitDown(2, 2);
    GiveOpponents({monster});
    // After a raise from 10 to 30 the smallest raise is 30 + 20 = 50. The 33% bet would come to
    // 49, so it is lifted to 50.
    EXPECT_THAT(Offer(), ElementsAre("コール", "レイズ\n50", "33% 50", "50% 60", "100% 90"));
    Bet();
    EXPECT_THAT(Offer(), ElementsAre("コール", "レイズ\n450", "33% 450", "50% 540", "100% 810"));
    Bet();
    EXPECT_THAT(Offer(), ElementsAre("コール", "レイズ\n1000", "33% 1000", "50% 1000", "100% 1000"));
    EXPECT_EQ(At(Panel("Slider/BetSlider")).Position().x, -77);

    Tap("UI/ChangeChipView");
    EXPECT_EQ(Amount(), "100BB");
    EXPECT_EQ(TextAt(Panel("ButtonRight/Text")), "レイズ\n100BB");
}

TEST_F(ActionPanel, StepsGoToWholeBlindsAndRepeatWhileHeld) {
    SitDown(2, 1);
    QuickBet("Orange");
    Tap(Panel("Slider/Plus/ClickTarget"));
    EXPECT_EQ(Amount(), "30");
    QuickBet("Orange");
    for (int taps = 0; taps < 2; ++taps) {
        Tap(Panel("Slider/Minus/ClickTarget"));
        EXPECT_EQ(Amount(), "20");
    }

    // The press itself makes one step, 20 to 30, and holding adds nothing more within 0.95
    // seconds. The repeats then follow quickly.
    PressAt(CentreOf(Panel("Slider/SliderClickRight")));
    RunFor(0.95);
    EXPECT_EQ(Amount(), "30");
    RunFor(0.4);
    EXPECT_EQ(Amount(), "60");
    Release();
    RunFor(2);
    EXPECT_EQ(Amount(), "60");

    DragKnob(300);
    Tap(Panel("Slider/SliderClickLeft"));
    EXPECT_EQ(Amount(), "990");
}

TEST_F(ActionPanel, AReleaseThatTheGuardsDropStillEndsTheRepeat) {
    SitDown(2, 1);
    AwaitTurn();
    const Vec2 plus = CentreOf(Panel("Slider/Plus"));
    PressAt(plus);
    RunFrames(5);
    Release();
    TapAt(plus);
    RunFor(3);
    // Two presses make two steps from 20. A repeat still running would have gone well past 40 in
    // three seconds.
    EXPECT_EQ(Amount(), "40");
}

TEST_F(ActionPanel, TheKnobStaysUnderTheFingerOnAnyDisplay) {
    for (const Vec2 display : {Vec2{844, 390}, Vec2{1024, 768}, Vec2{2560, 1440}}) {
        Launch(display);
        SitDown(2, 1);
        DragKnob(100);
        EXPECT_NEAR(At(Panel("Slider/BetSlider")).Position().x, -77 + 100, 1.5);
        DragKnob(200);
        EXPECT_EQ(Amount(), "1000");
        DragKnob(-400);
        EXPECT_EQ(Amount(), "20");
    }
}

}  // namespace
