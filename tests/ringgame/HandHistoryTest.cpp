/*
 * Stores made-up sessions, opens the hand history screen on them, and reads or taps its rows. A
 * tap posts that session's log to the test's own server, and a sound reply makes the game open a
 * viewer address, which the headless platform only records. Tests store their sessions before they
 * go to the screen, and go to it again after storing more. The server object must outlive the
 * uploads.
 */
#include <fmt/core.h>

#include "framework/ScrollController.h"
#include "platform/headless/Headless.h"
#include "ringgame/GameMaster.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "support/TestServer.h"
#include "ui/Screens.h"

using namespace testing;

namespace {

const std::string viewerPath = "/test/Dexhall/LogDownLoader/";
const std::string receiverPath = viewerPath + "receiver.php";
const std::string exitButton = "UI/Right/Button_Exit";

std::string Row(int number) {
    return "Scroll/Parent/Row" + std::to_string(number);
}

class HandHistory : public BothLanguages {
protected:
    HandHistory() { LaunchIn("English"); }

    // The session of that day in April; gives its id.
    static std::string Save(int day, const SessionEntry& session = {.playerCount = 6, .BB = 10},
                            int hands = 1) {
        const std::string id = fmt::format("202604{:02}203000", day);
        std::string log;
        for (int hand = 0; hand < hands; ++hand) {
            // The minute wraps at the hour, so that long sessions keep valid times: the first hand
            // gets 30, the thirty-first gets 0.
            log += fmt::format(
                "Poker Hand #1: Hold'em No Limit  ($5/$10) - 2026/04/{:02} 20:{:02}:00\nHero: folds\n", day,
                (30 + hand) % 60);
        }
        UserData::SaveLogData(id, log, session);
        return id;
    }
    void OpenWith(int sessions) {
        // The day makes the id, so a larger second call stores the same days again plus new ones.
        // With 0 it only opens the screen on what is already stored.
        for (int day = 1; day <= sessions; ++day) Save(day);
        GoTo(Screens::handHistory);
        RunFor(0.5);
    }
    std::vector<std::string> Cells(int row) const {
        std::vector<std::string> texts;
        for (const char* const cell : {"Date", "Count", "Game", "Position", "Cards", "Won", "EV"})
            texts.push_back(TextAt(Row(row) + "/" + cell));
        return texts;
    }
    void Upload(int row) {
        Tap(Row(row) + "/ClickTarget");
        EXPECT_TRUE(IsVisible("Loading"));
        RunUntil([&] { return !IsVisible("Loading"); }, "the upload");
    }
};

TEST_F(HandHistory, ListsTheSessionsNewestFirstInChips) {
    Save(2, {.playerCount = 3, .fixButtonPosition = 2, .fixHand = "AKs", .chipPlusMinus = -55, .BB = 10}, 3);
    Save(3, {.playerCount = 6, .fixButtonPosition = 4, .fixHand = "77", .chipPlusMinus = 125, .BB = 10}, 2);
    Save(1, {.playerCount = 2, .BB = 10});
    GameMaster::chipViewBBMode = true;
    GoTo(Screens::handHistory);
    // EV is the result per 100 hands in chips: 125 over 2 hands gives 6250, -55 over 3 gives
    // -1833. Big blind view is on to show that it leaves these columns alone.
    EXPECT_THAT(Cells(1), ElementsAre(" 2026/04/03 20:30", "2", "6MAX", "UTG", "77",
                                      "<color=#56e31f>+125</color>", "+6250/100"));
    EXPECT_THAT(Cells(2), ElementsAre(" 2026/04/02 20:30", "3", "3MAX", "BB", "AKs",
                                      "<color=#e31f52>-55</color>", "-1833/100"));
    EXPECT_THAT(Cells(3),
                ElementsAre(" 2026/04/01 20:30", "1", "2MAX", "", "", "<color=#56e31f>+0</color>", "+0/100"));
    EXPECT_FALSE(IsVisible("Empty"));
    Tap(exitButton);
    AwaitScreen(Screens::title);
}

TEST_F(HandHistory, WhatIsMissingOrMakesNoSenseIsLeftBlank) {
    // Save runs first and gives the id for the file name, so the session stays listed while its
    // log is gone. Date, count and EV need the log; seats and result do not.
    std::filesystem::remove(dataFolder /
                            ("Log_" + Save(5, {.playerCount = 6, .chipPlusMinus = 5, .BB = 10}) + ".txt"));
    // This result fits a 32-bit int, but times 100 for the rate it would not, so EV is expected
    // blank.
    Save(4, {.playerCount = 6, .fixHand = "<b>", .chipPlusMinus = 2'000'000'000, .BB = 10});
    // From here on the entry itself is impossible: five seats, then a button on seat 3 of 2, then
    // a big blind of 0. The log still gives date and count.
    Save(3, {.playerCount = 5, .BB = 10});
    Save(2, {.playerCount = 2, .fixButtonPosition = 3, .BB = 10});
    Save(1, {.playerCount = 6, .BB = 0});
    Restart();
    GoTo(Screens::handHistory);
    EXPECT_THAT(Cells(1), ElementsAre("", "", "6MAX", "", "", HasSubstr("+5"), ""));
    EXPECT_THAT(Cells(2), ElementsAre(_, "1", "6MAX", "", "", HasSubstr("+2000000000"), ""));
    for (const int row : {3, 4, 5})
        EXPECT_THAT(Cells(row), ElementsAre(HasSubstr("2026"), "1", "", "", "", "", ""));
}

TEST_F(HandHistory, ScrollsAsFarAsItsLastRow) {
    // A row adds 90, as (1210 - 40) / 13 shows. Six rows still fit and the seventh is the first to
    // overflow.
    for (const auto& [sessions, maxY] : {std::pair(0, 0), {6, 0}, {7, 40}, {20, 1210}}) {
        OpenWith(sessions);
        EXPECT_EQ(At("Scroll").Get<ScrollController>().maxY, maxY);
        EXPECT_EQ(IsVisible("Empty"), sessions == 0);
    }
    // Three swipes of 550 make 1650, more than the 1210 there are, so the list has to stop at its
    // end. By then 13 rows of 90, or 1170, have passed the top, which puts row 13 out of reach.
    for (int swipe = 0; swipe < 3; ++swipe) {
        Drag({100, -300}, {100, 250});
        RunFor(2.1);
    }
    EXPECT_TRUE(CanTap(Row(20) + "/ClickTarget"));
    EXPECT_FALSE(CanTap(Row(13) + "/ClickTarget"));
}

TEST_F(HandHistory, ATapUploadsTheLogAndOpensTheViewerOnIt) {
    const TestServer server;
    OpenWith(2);
    Upload(2);
    ASSERT_THAT(Headless::openedUrls, SizeIs(1));
    EXPECT_THAT(Fetch({.url = Headless::openedUrls[0]}).body, HasSubstr("2026/04/01 20:30:00\nHero: folds"));
}

TEST_F(HandHistory, ADragThatScrolledIsNotATap) {
    ScriptedServer server;
    OpenWith(20);
    Drag(CentreOf(Row(4)), CentreOf(Row(4)) + Vec2{0, 60}, 30);
    RunFrames(5);
    EXPECT_GT(At("Scroll").Position().y, 50);
    EXPECT_THAT(server.Requests(), IsEmpty());

    // A finger that only wobbles still taps, and the drag has not locked the row against it.
    Drag(CentreOf(Row(4)), CentreOf(Row(4)) + Vec2{0, 8});
    RunFrames(3);
    // Newest first, row 4 of 20 is day 17.
    const std::string id = "20260417203000";
    EXPECT_THAT(
        server.Requests(),
        ElementsAre(FieldsAre("POST", receiverPath, _,
                              ElementsAre(Pair("sessionId", id), Pair("log", UserData::LoadLogString(id))))));
}

TEST_F(HandHistory, ATouchThatStopsTheListIsNotATap) {
    ScriptedServer server;
    OpenWith(20);
    // The first tap comes while the flicked list still slides, and only stops it. At 0.8 seconds
    // after the second flick the list counts as resting, and the same tap uploads.
    for (const auto& [secondsAfterFlick, uploads] : {std::pair(0.1, 0), {0.8, 1}}) {
        Drag({100, -200}, {100, 0}, 5);
        RunFor(secondsAfterFlick);
        TapAt({100, 0});
        RunFrames(5);
        EXPECT_THAT(server.Requests(), SizeIs(uploads)) << "the last creep of a slide looks like rest";
    }
}

TEST_F(HandHistory, OnlyASoundReplyOpensAPageAndItsIdsAreEncoded) {
    ScriptedServer server;
    OpenWith(1);
    // Only the last answer is sound. The others fail by status, by not being JSON, by being an
    // array, by a missing id, by a numeric id and by an overlong one.
    const ScriptedServer::Answer answers[] = {
        {.body = R"({"fileId1":"a","fileId2":"b"})", .status = 500},
        {.body = "<html>"},
        {.body = R"(["fileId1","fileId2"])"},
        {.body = R"({"fileId1":"a"})"},
        {.body = R"({"fileId1":1,"fileId2":"b"})"},
        {.body = R"({"fileId1":"a","fileId2":")" + std::string(100'000, 'b') + R"("})"},
        {.body = R"({"fileId1":"a&x=1","fileId2":"b #c"})"},
    };
    for (const auto& answer : answers) {
        server.On(receiverPath, answer);
        Upload(1);
    }
    // Seven uploads leave one address. Unencoded, the first id would add a parameter of its own,
    // and the # in the second would cut the query short.
    EXPECT_THAT(Headless::openedUrls,
                ElementsAre(server.Origin() + viewerPath + "?fileId1=a%26x%3D1&fileId2=b%20%23c"));
    EXPECT_THAT(TakeInfos(), Contains("<html>"));
}

TEST_F(HandHistory, AnUploadBlocksTheRowsButNotTheExit) {
    ScriptedServer server;
    server.On(receiverPath, {.isSilent = true});
    awaitsNetwork = false;
    OpenWith(2);
    Tap(Row(1) + "/ClickTarget");
    const float angle = At("Loading/Loading").Rotation().z;
    RunFor(0.2);
    EXPECT_EQ(At("Loading/Loading").Rotation().z, angle - 30);
    EXPECT_FALSE(CanTap(Row(2) + "/ClickTarget"));
    Tap(exitButton);
    AwaitScreen(Screens::title);
}

TEST_F(HandHistory, AReplyAfterTheScreenHasGoneOpensNothing) {
    const TestServer server;
    OpenWith(1);
    Tap(Row(1) + "/ClickTarget");
    // The upload has begun when its screen is destroyed, and the frames that follow give the reply
    // time to arrive.
    At(Screens::handHistory).Destroy();
    RunFrames(5);
    EXPECT_THAT(Headless::openedUrls, IsEmpty());
}

TEST_P(HandHistory, Looks) {
    const TestServer server;
    LaunchInLanguage();
    OpenWith(0);
    Screenshot("history-empty");
    for (int day = 20; day <= 28; ++day) {
        // Days 21, 24 and 27 are heads-up, and as multiples of 3 they leave 0 for the button, so
        // no position is fixed. Six-seat days use day % 7, which is 6 for day 20.
        const int seats = day % 3 == 0 ? 2 : 6;
        Save(day,
             {.playerCount = seats,
              .fixButtonPosition = day % (seats + 1),
              .fixHand = day % 2   ? "AQo"
                         : day % 4 ? ""
                                   : "TT",
              .chipPlusMinus = (day % 5 - 2) * 1285,
              .BB = 10},
             (day - 19) * 14);
    }
    OpenWith(0);
    Screenshot("history");
    Drag({100, -200}, {100, 200}, 40);
    RunFor(2.1);
    Screenshot("history-end");
    Tap(Row(6) + "/ClickTarget");
    Screenshot("history-uploading");
}
IN_BOTH_LANGUAGES(HandHistory);

}  // namespace
