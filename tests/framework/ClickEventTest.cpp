/*
 * Taps a button in chosen frames and checks which taps reach its handlers and which are held back
 * by a guard. TapInFrame counts from the previous tap, so the numbers in a test add up to the time
 * that has passed. Handlers leave notes and guards leave warnings, and both end up in one list of
 * events.
 */
#include "framework/Kelvo_ClickEvent.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

constexpr const char *tooNew = "初期タップウェイト", *repeated = "連続タップ防止",
                     *tooFast = "高速タップ防止";

class ClickEventTest : public StageTest {
protected:
    // What a tap in the `frames`th frame from now leads to: the handlers' notes, or the guard's warning.
    Events TapInFrame(int frames, Vec2 point = {}) {
        // The tap itself falls in the last of the frames, so 1 means the very next one.
        RunFrames(frames - 1);
        Send(PointerEvent::Kind::Down, point);
        Release();
        for (const std::string& warning : TakeWarnings()) events.push_back(warning);
        return TakeEvents();
    }

    // It lies at the origin, where TapInFrame taps unless told otherwise.
    Node& button = AddArea(*stage, "Button");
};

TEST_F(ClickEventTest, ButtonIsDeafAtFirstAndForASecondAfterATap) {
    Kelvo_ClickEvent::SetOnClickEvent(button, Note("tap"));
    Kelvo_ClickEvent::SetOnClickEvent(AddArea(*stage, "Other", {200, 0}), Note("other"));
    EXPECT_THAT(TapInFrame(18), ElementsAre(tooNew));
    EXPECT_THAT(TapInFrame(1), ElementsAre("tap"));
    // Each button has its own guards, so this tap is heard one frame after the first.
    EXPECT_THAT(TapInFrame(1, {200, 0}), ElementsAre("other"));
    // One frame went to the other button, so this is frame 60 since the first tap, and still
    // refused. The next is heard, so a refused tap does not start the wait anew.
    EXPECT_THAT(TapInFrame(59), ElementsAre(repeated));
    EXPECT_THAT(TapInFrame(1), ElementsAre("tap"));
}

TEST_F(ClickEventTest, ChainClicksWaitOnlyThreeFrames) {
    Kelvo_ClickEvent::SetOnClickEvent(button, Note("tap"), Kelvo_ClickEvent::chainClicks);
    // The first wait is as long as for other clicks; just the wait between taps is shorter.
    EXPECT_THAT(TapInFrame(19), ElementsAre("tap"));
    EXPECT_THAT(TapInFrame(3), ElementsAre(tooFast));
    EXPECT_THAT(TapInFrame(1), ElementsAre("tap"));
}

TEST_F(ClickEventTest, ShowingAgainReplacesEveryGuardByAFreshFirstWait) {
    Kelvo_ClickEvent::SetOnClickEvent(button, Note("tap"));
    EXPECT_THAT(TapInFrame(19), ElementsAre("tap"));
    // Showing twice would leave two first waits if they piled up, and two warnings with them.
    for (int i = 0; i < 2; ++i) {
        RunFrames(10);
        stage->Hide();
        stage->Show();
    }
    // Counted from the tap before, this is frame 38, well within its second, so an old guard left
    // in place would warn of a repeated tap instead.
    EXPECT_THAT(TapInFrame(18), ElementsAre(tooNew));
    EXPECT_THAT(TapInFrame(1), ElementsAre("tap"));
}

TEST_F(ClickEventTest, EachKindOfEventHasItsOwnGuards) {
    // Bound in a mixed order, the five events still arrive in the order of a tap. A shared guard
    // would let just the first through.
    Kelvo_ClickEvent::SetOnExitEvent(button, Note("exit"));
    Kelvo_ClickEvent::SetOnClickEvent(button, Note("click"));
    Kelvo_ClickEvent::SetOnReleaseEvent(button, Note("release"));
    Kelvo_ClickEvent::SetOnPressEvent(button, Note("press"));
    Kelvo_ClickEvent::SetOnEnterEvent(button, Note("enter"));
    EXPECT_THAT(TapInFrame(19), ElementsAre("enter", "press", "release", "click", "exit"));
}

TEST_F(ClickEventTest, HandlersKeepTheirOrderAndRebindingCountsFromTheNextTap) {
    const auto bind = [&](int id, Action action) {
        Kelvo_ClickEvent::SetOnClickEvent(button, std::move(action), Kelvo_ClickEvent::chainClicks, id);
    };
    // Handler 9 rebinds itself and 1 while the tap is being handled, then throws. This tap must
    // still run the old 1, and the error is logged without stopping it. The order is that of the
    // first binding, 9 before 1, and not that of the ids.
    bind(9, [&] {
        bind(9, Note("new 9"));
        bind(1, Note("new 1"));
        bind(5, {});
        throw std::runtime_error("broken");
    });
    bind(1, Note("old 1"));
    EXPECT_THAT(TapInFrame(19), ElementsAre("old 1"));
    // The fourth frame is past the wait for chain clicks. The new handlers took the places of the
    // old ones.
    EXPECT_THAT(TapInFrame(4), ElementsAre("new 9", "new 1"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

}  // namespace
