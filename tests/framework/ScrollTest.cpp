/*
 * Drives a scrolling list with simulated touches and compares where it stands during a drag, after
 * the release and at rest. The fixture builds a list bounded by 0 and 200 with one tall row that
 * carries the trigger. DragBy leaves the finger down, so a test calls Release before YAtRest lets
 * the slide or the spring run out.
 */
#include "framework/ScrollTrigger.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

constexpr float near = 0.01f;

class ScrollTest : public StageTest {
protected:
    ScrollTest() {
        list.maxY = 200;
        AddArea(list.TF().AddChild("Rows"), "Row", {}, {400, 4000}).Add<ScrollTrigger>();
        // A trigger takes some frames to become touchable, so a drag without this wait would find
        // nothing to hold.
        RunFor(0.5);
    }

    // Drags up by each of `moves` in a frame of its own, and keeps the finger down.
    void DragBy(std::initializer_list<float> moves) {
        Vec2 finger;
        PressAt(finger);
        for (const float move : moves) MoveTo(finger = finger + Vec2{0, move});
    }

    float Y() const { return list.TF().Position().y; }
    float YAtRest() {
        RunFor(2.5);
        return Y();
    }

    ScrollController& list = stage->AddChild("List").Add<ScrollController>();
};

TEST_F(ScrollTest, ListFollowsTheFingerAndAShortDragIsStillATap) {
    App().Resize(640, 480);
    // 5 + 14 = 19 moves the list but still counts as a tap; the later 50 + 3 goes on from there to
    // 72 and counts as a scroll.
    DragBy({5, 14});
    Release();
    EXPECT_FALSE(ScrollController::isScrolled);
    EXPECT_NEAR(YAtRest(), 19, near);

    DragBy({50, 3});
    Release();
    EXPECT_TRUE(ScrollController::isScrolled);
    EXPECT_NEAR(YAtRest(), 72, near) << "too slow at the end to slide";
}

TEST_F(ScrollTest, FlickSlidesOnUntilAPressStopsIt) {
    DragBy({30, 10});
    Release();
    // The last move of 10 sets the slide: 40 dragged and 41.6 slid.
    EXPECT_NEAR(YAtRest(), 40 + 2 * 2.08 * 10, near);

    DragBy({-30, -10});
    Release();
    RunFrames(5);
    const float caught = Y();
    PressAt({});
    EXPECT_GT(caught, 5);
    EXPECT_EQ(YAtRest(), caught);
    EXPECT_FALSE(ScrollController::isScrolled);
}

TEST_F(ScrollTest, BeyondABoundItDragsAtHalfSpeedAndSpringsBack) {
    DragBy({-60});
    EXPECT_NEAR(Y(), -30, near);
    Release();
    EXPECT_EQ(YAtRest(), 0);

    // The move of 40 would end at 230, beyond 200, so all of it is halved: 190 + 20 = 210. The
    // final 0 takes the speed away.
    DragBy({190, 40, 0});
    EXPECT_NEAR(Y(), 210, near);
    Release();
    EXPECT_EQ(YAtRest(), 200);
}

TEST_F(ScrollTest, SlidePastABoundIsDampedAndReturns) {
    DragBy({150});
    Release();
    float farthest = 0;
    for (int frame = 0; frame < 85; ++frame) {
        RunFrames(1);
        farthest = std::max(farthest, Y());
    }
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(250), testing::Lt(450))) << "undamped it reaches 774";
    EXPECT_EQ(Y(), 200);
}

TEST_F(ScrollTest, DragEndsEvenWhenAGuardDropsItsRelease) {
    DragBy({0, 0, 0, 0});
    Release();
    TapAt({});
    EXPECT_THAT(TakeWarnings(), ElementsAre("高速タップ防止"));
    // This would drag the list if the dropped release had left the drag open.
    MoveTo({0, 100});
    EXPECT_EQ(YAtRest(), 0);
}

TEST_F(ScrollTest, OldSystemModeMagnifiesMovesAndForceStopFreezesThem) {
    list.isOldSystemMode = true;
    DragBy({0.03125f});
    EXPECT_NEAR(Y(), 11.25, near);
    EXPECT_TRUE(ScrollController::isScrolled);
    Release();
    const float slid = YAtRest();
    EXPECT_NEAR(slid, 11.25 * (1 + 2 * 2.08), near);

    PressAt({});
    ScrollController::forceStop = true;
    MoveTo({0, 50});
    EXPECT_EQ(Y(), slid);
}

TEST_F(ScrollTest, TriggerLooksFiveAncestorsUpFourFramesAfterItIsShown) {
    std::vector<Node*> chain{&list.TF()};
    for (int depth = 1; depth <= 6; ++depth) chain.push_back(&chain.back()->AddChild("Level"));
    // Level 5 has the list as its fifth ancestor and finds it. Level 6 is one too far, and the
    // trigger on the list's own node does not count that node, which makes the two warnings.
    for (const int depth : {0, 5, 6}) chain[depth]->Add<ScrollTrigger>();
    RunFrames(2);
    stage->Hide();
    stage->Show();
    RunFrames(3);
    EXPECT_FALSE(chain[5]->HasHitShape());
    RunFrames(1);
    EXPECT_TRUE(chain[5]->HasHitShape());
    EXPECT_THAT(TakeWarnings(),
                testing::AllOf(testing::SizeIs(2), testing::Each("ScrollControllerが見つかりません！")));
}

}  // namespace
