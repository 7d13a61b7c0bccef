/*
 * Takes screenshots of the ring game in both languages, at moments reached by real play with
 * opponents steered by their cards.
 */
#include "ringgame/RingGameTest.h"

namespace {

using RingGameLooks = AtTheRingGame<BothLanguages>;
IN_BOTH_LANGUAGES(RingGameLooks);

TEST_P(RingGameLooks, HeadsUp) {
    LaunchInLanguage();
    SitDown(2, 2, "T9s");
    GiveOpponents({monster});
    Call();
    QuickBet("Red");
    Screenshot("ring-2-flop");
}

TEST_P(RingGameLooks, ThreeSeatsInBigBlinds) {
    LaunchInLanguage();
    SitDown(3, 3, "QQ");
    GiveOpponents({modest, "Kd Jd"});
    DragKnob(150);
    Tap("UI/ChangeChipView");
    Screenshot("ring-3-big-blinds");
}

TEST_P(RingGameLooks, SixSeatsToAShowdownInFourColours) {
    UserData::SetCardColorSetting(CardColorSetting::fourColor);
    LaunchInLanguage();
    SitDown(6, 6, "AKo");
    // The hands go to seats 2 to 6 in turn, so seat 4 folds and seat 6 raises.
    GiveOpponents({"Kd Kc", "Td Tc", trash, "Jd Jh", monster});
    AwaitTurn();
    Screenshot("ring-6-panel");
    GoAllIn();
    RunFor(0.7);
    Screenshot("ring-6-all-in");
    // The saved log marks the end of the hand, when the showdown is on the table.
    AwaitLog();
    Screenshot("ring-6-showdown");
}

}  // namespace
