/*
 * Checks the promotion popup against a scripted server. The popup asks api.php for a JSON reply,
 * fetches the picture that the reply names, and then either shows its contents or disappears. The
 * fixture prepares a good reply and a good picture; tests replace one of them, start the app again
 * and wait for the outcome. The saved id and view count carry over between these starts, so the
 * order of starts within a test matters.
 */
#include "base/Json.h"
#include "engine/Pointer.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/headless/Headless.h"
#include "screens/title/PopupAd.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "support/Media.h"
#include "support/TestServer.h"
#include "ui/Screens.h"

using namespace testing;

namespace {

const std::string popup = Popups::promotion;
const std::string contents = popup + "/Contants";
const std::string promotedPage = "http://127.0.0.1/new-game";

// The changes are applied as a JSON merge patch, in which null removes a member: {"comment",
// nullptr} yields a reply without any comment, not one whose comment is null.
std::string ReplyWith(const Json& changes = Json::object()) {
    Json reply = {{"Image", "new game.png"}, {"comment", "Out now"}, {"url", promotedPage}, {"FixId", "12"}};
    reply.merge_patch(changes);
    return WriteJson(reply);
}

class Promotion : public BothLanguages {
protected:
    Promotion() {
        Answer(ReplyWith());
        server.On("/PopupAd/new game.png", {.body = MakePng(800, 350, 0x14694aff)});
    }

    void Answer(const std::string& reply) { server.On("/PopupAd/api.php", {.body = reply}); }

    void StartAgain() {
        // The flag is static and outlives Restart, so it is cleared by hand to stand for a new
        // process.
        PopupAd::isViewed = false;
        Restart();
    }
    // Whether the promotion came to be shown; otherwise the popup is gone.
    bool AwaitOutcome() {
        RunUntil([&] { return !IsVisible(popup + "/Loading"); }, "the promotion");
        // After loading, popup and contents must agree: a popup left open without contents fails
        // here, in whichever test is waiting.
        EXPECT_EQ(IsVisible(popup), IsVisible(contents));
        return IsVisible(contents);
    }
    bool IsShownAtNextStart() {
        StartAgain();
        return AwaitOutcome();
    }
    static std::pair<int, int> SavedIdAndCount() {
        return {UserData::GetPopupAdFixId(), UserData::GetPopupAdViewCount()};
    }

    ScriptedServer server;
};

TEST_F(Promotion, IsAskedForOnceARunFromTheSecondStartOn) {
    LaunchIn("English");
    // The very first start shows no popup and sends no request, so request 0 below belongs to the
    // second start.
    EXPECT_FALSE(IsVisible(popup));

    StartAgain();
    EXPECT_TRUE(IsVisible(popup + "/Loading/Loading"));
    // While it loads, the popup has no hit shape and so cannot take a tap.
    for (const HitShape& shape : Pointer::HitShapes()) EXPECT_THAT(shape.node->Path(), Not(HasSubstr(popup)));
    ASSERT_TRUE(AwaitOutcome());
    EXPECT_EQ(At(contents + "/Icon").GetSprite()->PixelSize(), (Vec2{800, 350}));
    EXPECT_EQ(TextAt(contents + "/Text"), "Out now");
    EXPECT_TRUE(IsVisible(contents + "/Promotion/GooglePlay"));
    EXPECT_FALSE(IsVisible(contents + "/Promotion/iOS"));

    Tap(contents + "/ButtonClose/ClickTarget");
    // Another visit to the title in the same run must not ask again. The two requests counted
    // below are one reply and one picture.
    GoTo(Screens::title);
    EXPECT_FALSE(IsVisible(popup));
    EXPECT_THAT(Headless::openedUrls, IsEmpty());
    ASSERT_THAT(server.Requests(), SizeIs(2));
    // Nothing has been saved yet, so the id is sent as 0 and the count as 1.
    EXPECT_EQ(server.Requests()[0].target,
              "/PopupAd/api.php?app=Dexhall&viewCount=1&fixId=0&lang=en&platform=Android");
    EXPECT_EQ(server.Requests()[1].target, "/PopupAd/new%20game.png");
}

TEST_F(Promotion, SpinsForASecondBeforeItAsks) {
    // A boot count of 1 makes this launch the second start, without a launch before it.
    Preferences::SetInt("BootCount", 1);
    BeginLaunch();
    RunUntil([&] { return IsVisible(popup); }, "the popup");
    RunFor(0.9);
    // Four steps of 30 degrees fit into 0.9 seconds, and the request must still be waiting at that
    // point.
    EXPECT_EQ(At(popup + "/Loading/Loading").Rotation().z, 4 * -30);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_TRUE(AwaitOutcome());
}

TEST_F(Promotion, CountsRepliesInARowAndOpensItsPage) {
    Device::kind = PlatformKind::iOS;
    // The saved id equals the one in the reply, so the count goes from 3 to 4. The reply with id
    // 13 further down starts again at 1.
    UserData::SetPopupAdFixId(12);
    UserData::SetPopupAdViewCount(3);
    LaunchIn("Japanese");
    ASSERT_TRUE(IsShownAtNextStart());
    EXPECT_THAT(server.Requests()[0].target, EndsWith("&viewCount=3&fixId=12&lang=ja&platform=iOS"));
    EXPECT_THAT(SavedIdAndCount(), Pair(12, 4));
    EXPECT_TRUE(IsVisible(contents + "/Promotion/iOS"));
    EXPECT_FALSE(IsVisible(contents + "/Promotion/GooglePlay"));

    Answer(ReplyWith({{"FixId", "13"}}));
    ASSERT_TRUE(IsShownAtNextStart());
    EXPECT_THAT(SavedIdAndCount(), Pair(13, 1));
    Tap(contents + "/Promotion/ClickTarget");
    EXPECT_FALSE(IsVisible(popup));
    EXPECT_THAT(Headless::openedUrls, ElementsAre(promotedPage));
}

TEST_F(Promotion, AReplyThatIsMalformedHugeOrLateLeavesNoTrace) {
    LaunchIn("English");
    // FixId has to be a string holding a number that fits: the bare number 12 is refused, and so
    // is 4294967296, which is 2 to the power of 32 and would become 0 if cut to 32 bits. The
    // silent answer ends only because the wait for it is limited.
    const ScriptedServer::Answer answers[] = {
        {.status = 204},
        {.body = ReplyWith(), .status = 500},
        {.isSilent = true},
        {.body = "[1]"},
        {.body = ReplyWith({{"comment", nullptr}})},
        {.body = ReplyWith({{"FixId", 12}})},
        {.body = ReplyWith({{"FixId", "4294967296"}})},
        {.body = ReplyWith({{"comment", std::string(100'000, 'x')}})},
    };
    for (const auto& answer : answers) {
        server.On("/PopupAd/api.php", answer);
        EXPECT_FALSE(IsShownAtNextStart()) << answer.body.substr(0, 100);
    }
    // These are the values from before any reply was accepted, so none of the refused ones was
    // saved, not even in part.
    EXPECT_THAT(SavedIdAndCount(), Pair(0, 1));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(Promotion, FetchesOnlyFromItsFolderAndLeadsOnlyToTheWeb) {
    LaunchIn("English");
    // The first four would lead the picture request to the folder itself, above it, or through a
    // backslash; the last three are no web addresses.
    const std::pair<const char*, const char*> members[] = {{"Image", ""},
                                                           {"Image", ".."},
                                                           {"Image", "../secret.png"},
                                                           {"Image", "a\\b.png"},
                                                           {"url", ""},
                                                           {"url", "javascript:alert(1)"},
                                                           {"url", "file:///etc/passwd"}};
    for (const auto& [name, value] : members) {
        Answer(ReplyWith({{name, value}}));
        EXPECT_FALSE(IsShownAtNextStart()) << value;
    }
    // A refused member stops everything after the reply: even when only the url is bad, the
    // picture is not fetched.
    EXPECT_THAT(server.Requests(), Each(Field(&ScriptedServer::Seen::target, HasSubstr("api.php"))));
    // Such a reply is well formed and still counts as received: the first saves id 12 with count
    // 1, and the seventh brings it to 7.
    EXPECT_THAT(SavedIdAndCount(), Pair(12, std::ssize(members)));
}

TEST_F(Promotion, APictureThatIsMissingBrokenOrHugeRemovesThePopup) {
    LaunchIn("English");
    // The 5000 by 1 picture is a small file refused for its size in pixels, while the last body is
    // 5 MiB of bytes.
    const ScriptedServer::Answer answers[] = {
        {.status = 404}, {.body = "<html>"}, {.body = MakePng(5000, 1)}, {.body = std::string(5 << 20, 'x')}};
    for (const auto& answer : answers) {
        server.On("/PopupAd/new game.png", answer);
        EXPECT_FALSE(IsShownAtNextStart());
        // Unlike a refused reply, a failed picture leaves one warning. Taking it each round keeps
        // the rounds apart.
        EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("ZelmoController エラー：")));
    }
}

TEST_F(Promotion, MayBeDestroyedInAnyFrameOfItsTransfers) {
    LaunchIn("English");
    for (int frames = 0; frames < 5; ++frames) {
        StartAgain();
        // Both badges are there until the request is made.
        RunUntil([&] { return !At(contents + "/Promotion/iOS").IsShown(); }, "the request");
        // Destroying the popup 0 to 4 frames after the request meets its transfers at different
        // stages. The five frames that follow give a late result the chance to reach a node that
        // is gone.
        RunFrames(frames);
        At(popup).Destroy();
        RunFrames(5);
        EXPECT_FALSE(IsVisible(popup));
    }
}

TEST_P(Promotion, Looks) {
    LaunchInLanguage();
    // The reply is set after the launch because its comment depends on the language, which the
    // launch has just chosen.
    Answer(ReplyWith(
        {{"comment",
          UserData::IsEnglish()
              ? "Our new post-flop trainer is out. Drill every street, at your own pace."
              : "新作のポストフロップ練習アプリが登場。すべてのストリートを自分のペースで練習できます。"}}));
    StartAgain();
    // Taken before the outcome is awaited, so the picture shows the popup still loading.
    Screenshot("promotion-waiting");
    ASSERT_TRUE(AwaitOutcome());
    EXPECT_EQ(TextAt(contents + "/Title"), UserData::IsEnglish() ? "New Release" : "新作リリース");
    Screenshot("promotion");
}
IN_BOTH_LANGUAGES(Promotion);

}  // namespace
