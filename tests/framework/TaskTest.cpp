/*
 * Runs queues of timed tasks on an actor and compares the exact order of their callbacks, frame by
 * frame. Tasks with the same tag wait for each other, while different tags run at the same time.
 * Each callback leaves a note, and TakeEvents hands over the notes since the last call, so every
 * expectation covers just the frames before it. The last test needs no stage and checks the easing
 * curves by themselves.
 */
#include "framework/Kelvo_Behaviour.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

class TaskTest : public StageTest {
protected:
    // Counts the frames from 0 to `frames`, and notes every callback.
    Kelvo_Behaviour::AnimationTask Counting(const std::string& name, int frames) {
        // The end value equals the number of frames and the curve is linear, so the value noted is
        // the number of frames since the start: "a1" is one frame after "a0".
        return {
            .tag = "Tag",
            .duration = static_cast<float>(frames * frameTime),
            .endValue = static_cast<float>(frames),
            .animationFunc = Kelvo_Easing::Linear,
            .readyAction = Note(name + " ready"),
            .firstAction = Note(name + " start"),
            .runningAction = [this, name](float value) { Note(name + std::to_string(std::lround(value)))(); },
            .finishAction = Note(name + " end")};
    }

    Events EventsOfFrames(int count) {
        RunFrames(count);
        return TakeEvents();
    }

    Kelvo_Behaviour& actor = stage->AddChild("Actor").Add<Kelvo_Behaviour>();
};

TEST_F(TaskTest, TasksOfOneTagFollowWithoutAGapAndTagsRunSideBySide) {
    actor.AddAnimationTask(Counting("a", 2));
    actor.AddWaitTask("Tag", 0, Note("wait start"), Note("wait end"));
    actor.AddAnimationTask(Counting("b", 0));
    actor.AddAnimationTask(Counting("c", 1));
    actor.AddWaitTask("Other", frameTime, {}, Note("other"));
    // The tasks run on although their node is hidden.
    actor.GetNode().Hide();
    // The first task of an idle tag starts inside the call that adds it, before any frame has run.
    EXPECT_THAT(TakeEvents(), ElementsAre("a start", "a0"));
    EXPECT_THAT(EventsOfFrames(1), ElementsAre("a1", "other"));
    EXPECT_THAT(EventsOfFrames(1), ElementsAre("a2", "a end", "wait start"));
    // The wait of no length ends one frame after it started. The rest follows in the same frame: b
    // lasts no time, so it starts, reports and ends at once, and c starts behind it.
    EXPECT_THAT(EventsOfFrames(1), ElementsAre("wait end", "b start", "b0", "b end", "c start", "c0"));
    EXPECT_THAT(EventsOfFrames(9), ElementsAre("c1", "c end"));
}

TEST_F(TaskTest, DelayedAnimationWithACycleStillEndsOnItsEndValue) {
    auto task = Counting("a", 10);
    task.waitTime = 0.1f;
    task.cycle = 3 * frameTime;
    actor.AddAnimationTask(task);
    EXPECT_THAT(EventsOfFrames(5), ElementsAre("a ready"));
    // With a cycle of three frames the value is reported at 0, 4 and 8 only. The end at 10 falls
    // between two reports and is still reported before the end callback.
    EXPECT_THAT(EventsOfFrames(11), ElementsAre("a start", "a0", "a4", "a8"));
    EXPECT_THAT(EventsOfFrames(1), ElementsAre("a10", "a end"));
}

TEST_F(TaskTest, DroppedTaskGetsNoFurtherCallback) {
    // Destroying the node has to come last, because the loop uses the same actor for each way of
    // dropping.
    const Action drops[] = {[&] { actor.TaskCancel("Tag"); }, [&] { actor.TaskAllClear(); },
                            [&] { actor.GetNode().Destroy(); }};
    for (const Action& drop : drops) {
        // After a task of no duration, whose ended routine must not be the one that is stopped.
        actor.AddAnimationTask(
            {.tag = "Tag", .finishAction = [&] { actor.AddAnimationTask(Counting("a", 2)); }});
        actor.AddAnimationTask(Counting("b", 2));
        drop();
        EXPECT_THAT(EventsOfFrames(9), ElementsAre("a start", "a0"));
    }
}

TEST_F(TaskTest, AnyCallbackMayReplaceItsOwnQueue) {
    using Task = Kelvo_Behaviour::AnimationTask;
    const Action replace = [&] {
        // Throws away the notes made so far, so that what is compared later comes from the new
        // task or from an old one that wrongly went on.
        TakeEvents();
        actor.TaskCancel("Tag");
        actor.AddAnimationTask(Counting("new", 1));
    };
    Task ready{.readyAction = replace}, first{.firstAction = replace}, finish{.finishAction = replace};
    Task running{.runningAction = [&](float) { replace(); }, .finishAction = Note("old end")};
    for (Task task : {ready, first, running, finish}) {
        task.tag = "Tag";
        // One frame of waiting and one of running give each of the four callbacks its turn.
        task.waitTime = task.duration = frameTime;
        actor.AddAnimationTask(task);
        EXPECT_THAT(EventsOfFrames(9), ElementsAre("new start", "new0", "new1", "new end"));
    }
}

TEST_F(TaskTest, QueueOutlivesACallbackThatThrowsButNotItsObject) {
    // The exception ends up in the error log and the next task still starts. That one destroys the
    // object when it ends, so the third is never heard.
    actor.AddWaitTask("Tag", 0, {}, [] { throw std::runtime_error("broken"); });
    actor.AddWaitTask("Tag", 0, Note("second"), [&] { actor.GetNode().Destroy(); });
    actor.AddWaitTask("Tag", 0, Note("third"));
    EXPECT_THAT(EventsOfFrames(9), ElementsAre("second"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(TaskTest, MoveReplacesTheEarlierOneAndItsSpeedIgnoresDepth) {
    const Node& node = actor.GetNode();
    actor.AddMoveTask(0.1f, {-500, 0, 0}, Kelvo_Easing::Linear, Note("first"));
    // The sign of the speed does not matter and neither does the depth of 900: the way is 50 long,
    // from 30 and 40, and takes half a second at 100. After 15 of 30 frames x is at 15.
    actor.AddMoveTaskBySpeed(-100, {30, 40, 900}, Kelvo_Easing::Linear, Note("second"));
    EXPECT_THAT(EventsOfFrames(15), ElementsAre());
    EXPECT_NEAR(node.Position().x, 15, 0.01);
    EXPECT_THAT(EventsOfFrames(15), ElementsAre("second"));
    EXPECT_EQ(node.Position(), (Vec3{30, 40, 900}));

    // Without a curve the node stays where it is, yet the task takes its time and calls back at
    // the end.
    actor.AddMoveTask(0.1f, {}, /*animationFunc=*/{}, Note("stayed"));
    EXPECT_THAT(EventsOfFrames(6), ElementsAre("stayed"));
    EXPECT_EQ(node.Position(), (Vec3{30, 40, 900}));

    // A speed of 0 sets the position at once, without a frame in between.
    actor.AddMoveTaskBySpeed(0, {1, 2, 3}, Kelvo_Easing::Linear);
    EXPECT_EQ(node.Position(), (Vec3{1, 2, 3}));
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    using E = Kelvo_Easing;
    // The share of the change after one, three and four quarters of the time.
    const struct {
        // Called with the time, the start value, the change and the duration, in this order.
        EasingFunction curve;
        float early, late, end;
    } curves[] = {
        {E::Empty, 0, 0, 0},
        {E::Linear, 0.25f, 0.75f, 1},
        {E::QuadraticIn, 1 / 16.0f, 9 / 16.0f, 1},
        {E::QuadraticOut, 7 / 16.0f, 15 / 16.0f, 1},
        {E::QuadraticInOut, 1 / 8.0f, 7 / 8.0f, 1},
        {E::QuarticIn, 1 / 256.0f, 81 / 256.0f, 1},
        {E::QuarticOut, 175 / 256.0f, 255 / 256.0f, 1},
        {E::QuinticIn, 1 / 1024.0f, 243 / 1024.0f, 1},
        {E::QuinticOut, 781 / 1024.0f, 1023 / 1024.0f, 1},
        {E::QuinticJump, 781 / 1024.0f, 781 / 1024.0f, 0},
    };
    for (const auto& row : curves) {
        SCOPED_TRACE(&row - curves);
        const auto share = [&](float time, float duration) {
            // Starts at 3 and changes by 8, so a curve that forgot its start value would show. The
            // fractions in the table have powers of two below the line, which floats hold exactly,
            // so no tolerance is needed.
            return (row.curve(time, 3, 8, duration) - 3) / 8;
        };
        // The last share has a duration of 0 and must give the end value instead of a division by
        // zero.
        EXPECT_THAT((std::array{share(0, 4), share(1, 4), share(3, 4), share(4, 4), share(0, 0)}),
                    ElementsAre(0, row.early, row.late, row.end, row.end));
    }
}

}  // namespace
