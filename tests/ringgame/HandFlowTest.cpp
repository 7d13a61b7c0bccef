/*
 * Plays whole hands with scripted cards and checks the written hand log, the saved session entry
 * and the statistics on screen. A test seats the hero, gives the opponents their hands, acts for
 * the hero, and then waits for the log, which covers the hand from deal to payout. The numbers in
 * the log tie together blinds, bets, side pots and rounding.
 */
#include "base/Random.h"
#include "engine/Time.h"
#include "ringgame/RingGameTest.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

using HandFlow = RingGameTest;

TEST_F(HandFlow, AHandIsWrittenAndCountedAsItWasPlayed) {
    SitDown(3, 1, "AKo");
    EXPECT_EQ(TextAt("UI/Left/Data/Text"), "0Hand\n+0\n+0/100Hand\n");
    GiveOpponents({trash, modest});
    QuickBet("Red");
    Bet();
    GiveBoard("Ks 3h 2d");
    // The pot is 30 + 30 + 5 = 65, so half of it is 32 after rounding down. The hero then collects
    // 65 + 32 = 97, having put in 62, which gives the 35 in the session entry.
    QuickBet("Orange");
    Bet();

    EXPECT_THAT(
        AwaitLog(),
        MatchesRegex(R"(Poker Hand #1775075400[0-9]{5}: Hold'em No Limit  \(\$5/\$10\) - 2026/04/01 20:30:00
Table 'MorukaTable' 3-max Seat #1 is the button
Seat 1: Hero \(\$1000 in chips\)
Seat 2: AI_1 \(\$1000 in chips\)
Seat 3: AI_2 \(\$1000 in chips\)
AI_1: posts small blind \$5
AI_2: posts big blind \$10
\*\*\* HOLE CARDS \*\*\*
Dealt to Hero \[As Kh]
Hero: raises \$10 to \$30
AI_1: folds
AI_2: calls \$30
\*\*\* FLOP \*\*\* \[.. .. ..]
AI_2: checks
Hero: bets \$32
AI_2: folds
\*\*\* SHOWDOWN \*\*\*
Hero collected \$97 from pot
\*\*\* SUMMARY \*\*\*
Total pot \$97 \| Rake \$0 \| Jackpot \$0 \| Bingo \$0


)"));
    EXPECT_EQ(UserData::SessionList.front().second, (SessionEntry{3, 1, "AKo", 35, 10}));

    RunFor(1.9);
    EXPECT_TRUE(IsVisible("Player/Parent/Seat1/WIN"));
    RunFor(0.2);
    EXPECT_FALSE(IsVisible("Board/1"));
    EXPECT_EQ(TextAt("UI/Left/Data/Text"), "1Hand\n+35\n+3500/100Hand\n");
    Tap("UI/ChangeChipView");
    EXPECT_EQ(TextAt("UI/Left/Data/Text"), "1Hand\n+3.5BB\n+350BB/100Hand\n");
}

TEST_F(HandFlow, TheBigBlindWinsUnaskedWhenEveryoneFolds) {
    SitDown(3, 2, "T9s");
    GiveOpponents({trash, trash});
    EXPECT_THAT(AwaitLog(),
                HasSubstr("[Ts 9s]\nAI_1: folds\nAI_2: folds\n*** SHOWDOWN ***\nHero collected $15 "));
}

TEST_F(HandFlow, NobodyBetsIntoAnEmptyTable) {
    SitDown(2, 2);
    GiveOpponents({monster});
    Call();
    GiveBoard("Ah 8s 3h");
    // The hero acts first and folds without facing a bet. The last player left must win at once,
    // with no action of its own in the log.
    Fold();
    EXPECT_THAT(AwaitLog(), HasSubstr("Hero: folds\n*** SHOWDOWN ***\nAI_1 collected $60 "));

    // A fold also skips the pauses.
    RunFrames(3);
    EXPECT_EQ(TextAt("UI/Left/Data/Text"), "1Hand\n-30\n-3000/100Hand\n");
}

TEST_F(HandFlow, ARaiseReopensTheRoundButNotForTheRaiser) {
    SitDown(3, 1);
    GiveOpponents({modest, "Kd Jd"});
    Call();
    Call();
    GiveBoard("2s 2h 2d");
    Fold();
    // In the log a raise names the bet it tops and then the new total, so the step from 10 to 30
    // reads as raises $10 to $30. Calls also show the street's total, not the chips added.
    EXPECT_THAT(AwaitLog(), HasSubstr("Hero: calls $10\nAI_1: calls $10\nAI_2: raises $10 to $30\n"
                                      "Hero: calls $30\nAI_1: folds\n*** FLOP ***"));
}

TEST_F(HandFlow, ACalledAllInRunsOutAndASplitDropsTheOddChip) {
    SitDown(3, 1, "KK");
    // Both players hold the same two cards, so the pot is split on whatever board comes. It holds
    // 1000 + 1000 + 5 = 2005, and each share is rounded down to 1002.
    GiveOpponents({trash, "Ks Kh"});
    GoAllIn();
    EXPECT_THAT(AwaitLog(),
                EndsWith("]\nHero: shows [Ks Kh]\nAI_2: shows [Ks Kh]\n*** SHOWDOWN ***\n"
                         "Hero collected $1002 from pot\nAI_2 collected $1002 from pot\n"
                         "*** SUMMARY ***\nTotal pot $2005 | Rake $0 | Jackpot $0 | Bingo $0\n\n\n"));
    EXPECT_EQ(GameMaster::chipPlusMinus, 2);
    EXPECT_EQ(At("Player/Parent/Seat3/Hand2").GetSprite()->Name(), "Kh");
}

TEST_F(HandFlow, AShortStackWinsOnlyItsOwnPotAndTheHandIsSavedOnce) {
    SitDown(3, 1, "KK");
    GiveOpponents({monster, "Qd Qc"});
    // With the small blind of 5 already posted, 95 more makes 100 at stake. The main pot is 3 x
    // 100 = 300, and the other two contest 2 x 900 = 1800, which leaves the hero 800 ahead.
    GameMaster::players.at(2)->SetStack(95);
    GoAllIn();
    GiveBoard("2s 7h 9d 3c 4h");

    const std::string log = AwaitLog();
    EXPECT_THAT(log, EndsWith(R"(]
Hero: shows [Ks Kh]
AI_1: shows [Ad Ac]
AI_2: shows [Qd Qc]
*** SHOWDOWN ***
AI_1 collected $300 from pot
*** SUMMARY ***
Total pot $300 | Rake $0 | Jackpot $0 | Bingo $0
Hero: shows [Ks Kh]
AI_2: shows [Qd Qc]
*** SHOWDOWN ***
Hero collected $1800 from pot
*** SUMMARY ***
Total pot $1800 | Rake $0 | Jackpot $0 | Bingo $0


)"));
    // The last header found is also the first text in the log, so two pots still make one hand.
    EXPECT_EQ(log.rfind("Poker Hand #"), 0);
    EXPECT_EQ(UserData::SessionList.front().second.chipPlusMinus, 800);
    EXPECT_EQ(GameMaster::players.at(2)->chipCount, 300);
}

TEST_F(HandFlow, ASeatThatIsAllInHasNoShareInLaterStreets) {
    SitDown(3, 1, "KK");
    GiveOpponents({monster, "Qd Qc"});
    // The seat is all in for 5 + 25 = 30 before the flop, so it can win 3 x 30 = 90. The 970 each
    // that the others add later form a separate pot of 1940.
    GameMaster::players.at(2)->SetStack(25);
    QuickBet("Red");
    Bet();
    GiveBoard("2s 7h 9d");
    GoAllIn();
    GiveBoard("2s 7h 9d 3c 4h");
    EXPECT_THAT(AwaitLog(), AllOf(HasSubstr("AI_1 collected $90 "), HasSubstr("Hero collected $1940 ")));
}

TEST_F(HandFlow, ThePausesOfAHandLeaveTimeToFollowIt) {
    const auto secondsUntil = [this](const std::function<bool()>& isDone) {
        const double start = Time::Now();
        RunUntil(isDone, "the next step");
        return Time::Now() - start;
    };
    const auto after = [](double seconds) { return testing::DoubleNear(seconds, 5 * frameTime); };
    SitDown(2, 1, "AA");
    GiveOpponents({"Qd Qc"});
    GoAllIn();
    RunUntil([] { return GameMaster::players.at(2)->isAllIn; }, "the call");

    // Each wait is timed from the end of the one before, so these steps must stay in the order of
    // play.
    for (const std::size_t cards : {3, 4, 5})
        EXPECT_THAT(secondsUntil([&] { return GameMaster::board.size() == cards; }), after(0.5));
    const Node& card = At("Player/Parent/Seat2/Hand1");
    EXPECT_THAT(secondsUntil([&] { return card.GetSprite()->Name() == "Qd"; }), after(0.5));
    EXPECT_THAT(secondsUntil([] { return !UserData::SessionList.empty(); }), after(2));
    EXPECT_THAT(secondsUntil([] { return GameMaster::board.empty(); }), after(2));
}

TEST_F(HandFlow, ANewVisitNeverTakesAnEarlierSessionsId) {
    for (int visit = 0; visit < 2; ++visit) {
        // The same seed makes both visits draw the same random numbers, so two entries show that
        // the id doesn't rest on the draw alone.
        Random::Seed(1);
        SitDown(2, 1);
        Fold();
        RunFrames(5);
    }
    EXPECT_EQ(UserData::SessionList.size(), 2);
}

TEST_F(HandFlow, LeavingInTheMiddleOfAHandSavesNothing) {
    SitDown(2, 1);
    AwaitTurn();
    // The button is still held when the hero leaves, so a running repeat must survive the change
    // of screen. The five seconds afterwards outlast the pauses of a hand and would reveal a late
    // save.
    PressAt(CentreOf(Panel("Slider/SliderClickRight")));
    Tap("UI/Right/Button_Exit");
    AwaitScreen(Screens::title);
    RunFor(5);
    EXPECT_TRUE(UserData::SessionList.empty());
}

}  // namespace
