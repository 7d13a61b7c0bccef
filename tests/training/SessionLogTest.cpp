/*
 * Tests how answers are logged, in a file for each drill and range source, and totalled by seat.
 * Visit starts a session and saves its answers, the right ones first; calling Initialize
 * afterwards reads the file again, so that the totals come from what was stored. A Score holds the
 * number of answers first and the right ones second.
 */
#include <fmt/core.h>

#include "base/Clock.h"
#include "base/Random.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "support/DataTest.h"
#include "training/SessionLog.h"

using namespace testing;

namespace {

constexpr const char* openingFile = "SessionLog_PreFlopTraining_AI.txt";

class SessionLogTest : public DataTest {
protected:
    SessionLogTest() {
        hero.hand = {{1, "s"}, {13, "d"}};
        SessionLog::Initialize();
    }

    void Visit(int seats, int position, int right, int wrong) {
        SessionLog::StartNewSession_PreFlopTraining();
        for (int i = 0; i < right + wrong; ++i)
            SessionLog::SaveLog_PreFlopTraining(seats, position, hero, i < right);
    }

    void Load(const std::string& content) {
        WriteFile(openingFile, content);
        SessionLog::Initialize();
    }

    PokerPlayer hero;
};

TEST(AnswerLine, EveryFieldHasItsOwnPlace) {
    // A line has 15 fields; more are ignored, but one too few or a word in a number's place
    // throws. The verdict "true" reads as wrong, since 1 is what marks a right answer.
    const HandLogBase answer = HandLogBase::StringToObject("6:As:Kd:1:3:4:a:5:b:6:c:7:d:8:e:ignored");
    EXPECT_EQ(answer, (HandLogBase{6, "As", "Kd", true, 3, 4, "a", 5, "b", 6, "c", 7, "d", 8, "e"}));
    EXPECT_EQ(answer.ToString(), "6:As:Kd:1:3:4:a:5:b:6:c:7:d:8:e");
    EXPECT_FALSE(HandLogBase::StringToObject("6:As:Kd:true:3:0::0::0::0::0:").isCorrect);

    for (const char* line : {"", "6:As:Kd:1:3:0::0::0::0::0", "6:As:Kd:1:x:0::0::0::0::0:"})
        EXPECT_THROW(HandLogBase::StringToObject(line), std::invalid_argument) << line;
}

TEST_F(SessionLogTest, TheFileGrowsAtItsEndAndKeepsEmptySessions) {
    Load(R"({"7":["2:Qh:Qs:0:1:0:\"é:0::0::0::0:"]})");
    Clock::Set(DateTime::FromSeconds(1'700'000'000));
    Visit(6, 3, 0, 0);
    Visit(6, 3, 1, 1);
    // The old session stays as it was, escapes and all, and the new ones follow it. An id is the
    // time in seconds and five more digits. The visit without answers leaves an empty list.
    EXPECT_THAT(
        ReadFile(openingFile),
        MatchesRegex(
            R"(\{"7":\["2:Qh:Qs:0:1:0:\\"é:0::0::0::0:"\],"1700000000[0-9]{5}":\[\],)"
            R"("1700000000[0-9]{5}":\["6:As:Kd:1:3:0::0::0::0::0:","6:As:Kd:0:3:0::0::0::0::0:"\]\})"));
}

TEST_F(SessionLogTest, TheNewestSessionOfTheAskedTableClaimsItsSeat) {
    Visit(6, 3, 7, 3);
    Clock::Set({.year = 2001});  // order counts, not the id
    Visit(6, 3, 1, 3);
    Visit(3, 3, 2, 0);
    Visit(6, 3, 0, 0);
    Visit(6, 0, 1, 0);
    SessionLog::Initialize();

    // Seat 3 adds up 7 + 3 and 1 + 3 answers, 14 with 8 right; the two at the three-seat table do
    // not count. Its latest log is the 4 answers of the second visit, as the later empty one
    // claims nothing.
    const SessionLog::Totals all = {{0, {1, 1}}, {1, {}}, {2, {}}, {3, {14, 8}}, {4, {}}, {5, {}}, {6, {}}};
    EXPECT_EQ(SessionLog::TotallingLog_PreFlopTraining(6), all);
    EXPECT_THAT(SessionLog::TotallingLatestLog_PreFlopTraining(6),
                ElementsAre(Pair(0, Score{1, 1}), Pair(3, Score{4, 1})));
    EXPECT_THAT(SessionLog::TotallingLatestLog_PreFlopTraining(2), IsEmpty());
}

TEST_F(SessionLogTest, ThreeBetAnswersCountByOpenerUnderTheirOwnSeat) {
    for (const int ownSeat : {1, 2}) {
        SessionLog::StartNewSession_PreFlop3BetTraining();
        SessionLog::SaveLog_PreFlop3BetTraining(6, ownSeat, 4, hero, ownSeat == 1);
    }
    EXPECT_THAT(ReadFile("SessionLog_PreFlop3BetTraining_AI.txt"), HasSubstr("6:As:Kd:1:1:4::0::0::0::0:"));
    EXPECT_EQ(SessionLog::TotallingLog_PreFlop3BetTraining(6, 1).at(4), (Score{1, 1}));
    EXPECT_EQ(SessionLog::TotallingLog_PreFlop3BetTraining(6, 3).at(4), Score{});
    EXPECT_THAT(SessionLog::TotallingLatestLog_PreFlop3BetTraining(6, 1), ElementsAre(Pair(4, Score{1, 1})));
}

TEST_F(SessionLogTest, EachRangeSourceHasItsOwnLog) {
    Visit(6, 3, 1, 0);
    const std::string builtIn = ReadFile(openingFile);
    UserData::SetRangeSourceSetting(RangeSource::original1);
    SessionLog::Initialize();
    Visit(6, 3, 0, 2);
    EXPECT_EQ(SessionLog::TotallingLog_PreFlopTraining(6).at(3), (Score{2, 0}));
    EXPECT_EQ(ReadFile(openingFile), builtIn);
    EXPECT_THAT(FileNames(), Contains("SessionLog_PreFlopTraining_Original1.txt"));
}

TEST_F(SessionLogTest, ADamagedLogKeepsItsSoundLinesAndIsCopiedAside) {
    // Sound are one right and one wrong answer at seat 3; the right one added by Visit makes that
    // 3 answers, 2 right. The rest is a cut line, a number, a session that is no list, a seat 9
    // and a line broken off by the end of the file.
    const std::string damaged = R"({"1":["6:As:Kd:1:3:0::0::0::0::0:","6:As",5],"2":"no list",)"
                                R"("3":["6:As:Kd:1:9:0::0::0::0::0:","6:7h:2c:0:3:0::0::0::0::0:","6:Q)";
    Load(damaged);
    Visit(6, 3, 1, 0);
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged1", openingFile)), damaged);

    SessionLog::Initialize();
    const SessionLog::Totals totals = SessionLog::TotallingLog_PreFlopTraining(6);
    EXPECT_EQ(totals.at(3), (Score{3, 2}));
    EXPECT_FALSE(totals.contains(9)) << "no seat of this table";
}

TEST_F(SessionLogTest, DamageBetweenSessionsIsNoticedToo) {
    // Spaces and line breaks are no damage; a stray comma, text or a second object after the end,
    // or an id used twice, is.
    for (const char* sound : {"{}", " { \"1\" : [] ,\n\"2\":[] }\n"}) Load(sound);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    for (const char* damaged :
         {"", "[]", R"({"1":[],})", R"({"1":[]}x)", R"({"1":[]}{"2":[]})", R"({"1":[],"1":[]})"}) {
        Load(damaged);
        EXPECT_THAT(TakeWarnings(), Not(IsEmpty())) << damaged;
    }
}

TEST_F(SessionLogTest, ANewSessionNeverReplacesOneWithTheSameId) {
    // The same seed gives both visits the same id. A total of 2 shows that the first was not
    // overwritten, and a latest count of 1 that the two were not merged.
    for (int visit = 0; visit < 2; ++visit) {
        Random::Seed(5);
        Visit(6, 3, 1, 0);
    }
    SessionLog::Initialize();
    EXPECT_EQ(SessionLog::TotallingLog_PreFlopTraining(6).at(3).totalCount, 2);
    EXPECT_EQ(SessionLog::TotallingLatestLog_PreFlopTraining(6).at(3).totalCount, 1);
}

}  // namespace
