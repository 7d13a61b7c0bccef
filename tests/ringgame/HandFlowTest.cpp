#include "base/Random.h"
#include "ringgame/RingGameTest.h"

namespace {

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
    EXPECT_THAT(AwaitLog(), HasSubstr("Hero: calls $10\nAI_1: calls $10\nAI_2: raises $10 to $30\n"
                                      "Hero: calls $30\nAI_1: folds\n*** FLOP ***"));
}

TEST_F(HandFlow, ACalledAllInRunsOutAndASplitDropsTheOddChip) {
    SitDown(3, 1, "KK");
    GiveOpponents({trash, "Ks Kh"});
    GoAllIn();
    EXPECT_THAT(AwaitLog(),
                EndsWith("]\nHero: shows [Ks Kh]\nAI_2: shows [Ks Kh]\n*** SHOWDOWN ***\n"
                         "Hero collected $1002 from pot\nAI_2 collected $1002 from pot\n"
                         "*** SUMMARY ***\nTotal pot $2005 | Rake $0 | Jackpot $0 | Bingo $0\n\n\n"));
    EXPECT_EQ(GameMaster::chipPlusMinus, 2);
    EXPECT_EQ(At("Player/Parent/Seat3/Hand2").GetSprite()->Name(), "Kh");
}

TEST_F(HandFlow, ANewVisitNeverTakesAnEarlierSessionsId) {
    for (int visit = 0; visit < 2; ++visit) {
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
    PressAt(CentreOf(Panel("Slider/SliderClickRight")));
    Tap("UI/Right/Button_Exit");
    AwaitScreen(Screens::title);
    RunFor(5);
    EXPECT_TRUE(UserData::SessionList.empty());
}

}  // namespace
