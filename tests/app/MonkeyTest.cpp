// A short run of `autoplay monkey`. The fixture fails it on any logged error.
#include "driver/Monkey.h"
#include "platform/Device.h"
#include "support/AppTest.h"
#include "support/Media.h"
#include "support/TestServer.h"
#include "ui/Screens.h"

using namespace testing;

namespace {

class MonkeyRun : public AppTest, public WithParamInterface<PlatformKind> {};
INSTANTIATE_TEST_SUITE_P(On, MonkeyRun, Values(PlatformKind::Desktop, PlatformKind::Browser),
                         [](const auto& test) { return test.index == 0 ? "Desktop" : "Browser"; });

TEST_P(MonkeyRun, MeetsNoErrorAndNoDeadEnd) {
    Device::kind = GetParam();
    WriteFile("api.php",
              R"({"Image": "new.png", "comment": "New", "url": "http://127.0.0.1/", "FixId": "1"})");
    WriteFile("new.png", MakePng(80, 35));
    const TestServer server({.promotion = dataFolder});
    Launch();
    Restart();  // the promotion never comes at a first start

    // In so short a run chance seldom leads to a ring game, and from it to its history.
    Monkey monkey(*this);
    monkey.Play(2000);
    for (const char* screen : {Screens::game, Screens::handHistory}) {
        RunFor(1);
        GoTo(Screens::title);
        GoTo(screen);
        monkey.Play(300);
    }
    EXPECT_THAT(monkey.Reached(), SizeIs(Ge(8)));
}

using MonkeyTest = AppTest;

TEST_F(MonkeyTest, ReportsATableThatNeverDeals) {
    Launch();
    GoTo(Screens::training);  // without a drill chosen
    At("UI").Hide();
    EXPECT_THAT([&] { Monkey(*this).Play(500); },
                ThrowsMessage<std::runtime_error>(HasSubstr("player's turn")));
}

}  // namespace
