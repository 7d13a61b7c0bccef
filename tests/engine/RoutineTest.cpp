/*
 * Runs coroutines owned by a component and checks when their steps happen, what ends them and that
 * their memory is freed. The small routines below are combined: InTurn awaits others, and Around
 * does one step before a wait and one after. Notes record the steps that ran, and frames are run
 * by hand so that waits end at a known point.
 */
#include "engine/Time.h"
#include "support/StageTest.h"

using testing::ElementsAre;

namespace {

using Step = std::function<void()>;

// The steps are taken by value, so they and what they capture live in the coroutine's frame until
// it is freed.
Routine Around(Step before, float seconds, Step after) {
    before();
    co_await Wait(seconds);
    after();
}

Routine InTurn(Routine first, Routine second) {
    co_await first;
    co_await second;
}

Routine AtOnce(int* count) {
    ++*count;
    co_return;
}

Routine ManyAtOnce(int times, int* count) {
    for (int i = 0; i < times; ++i) co_await AtOnce(count);
}

void Throw() {
    throw std::runtime_error("broken");
}

class RoutineTest : public StageTest {
protected:
    // Initialised after the StageTest base, so the stage already exists.
    Component& actor = stage->AddChild("Actor").Add<Component>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceAndWaitsEndOnTheirFrame) {
    const RoutineHandle routine =
        actor.StartRoutine(InTurn(Around(Note("a"), 0.5f, Note("b")), Around(Note("c"), 0, Note("d"))));
    actor.GetNode().Hide();
    EXPECT_THAT(TakeEvents(), ElementsAre("a"));
    // Thirty frames make up the 0.5 seconds, so 29 are not enough. In the frame that ends the wait
    // the second routine starts at once, and its wait of 0 ends one frame later. Hiding the node
    // does not hold this up.
    RunFrames(29);
    EXPECT_THAT(TakeEvents(), ElementsAre());
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("b", "c"));
    EXPECT_TRUE(routine.IsRunning());
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("d"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, StoppedOrOrphanedRoutineIsNotResumedAndIsFreed) {
    const auto held = std::make_shared<int>();
    actor.StartRoutine(Around([held] {}, 0, Note("stopped"))).Stop();
    // The first destroys the owner of both, in the frame in which both are due.
    const Step destroy = [this] {
        actor.GetNode().Destroy();
        events.push_back(actor.GetNode().Name());
        // The owner is already destroyed, so not even the first step may run.
        actor.StartRoutine(Around(Note("started too late"), 0, [] {}));
    };
    actor.StartRoutine(InTurn(Around([] {}, 0, destroy), Around([held] {}, 0, Note("own"))));
    actor.StartRoutine(Around([held] {}, 0, Note("other")));

    RunFrames(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("Actor"));
    // The routines held copies of the pointer, so a count of 1 shows that their frames are gone.
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, ExceptionEndsOnlyItsRoutineAndThoseAwaitingIt) {
    actor.StartRoutine(Around(Throw, 0, Note("after a failed first step")));
    // The exception passes from the awaited routine into InTurn and ends it, so the second call
    // does not start.
    actor.StartRoutine(InTurn(Around([] {}, 0, Throw), Around(Note("after a failed call"), 0, [] {})));
    actor.StartRoutine(Around([] {}, 0, Note("bystander")));
    RunFrames(3);
    EXPECT_THAT(TakeEvents(), ElementsAre("bystander"));
    EXPECT_THAT(TakeErrors(), ElementsAre("broken", "broken"));
}

TEST_F(RoutineTest, CallsThatNeverWaitDoNotGrowTheStack) {
    int count = 0;
    // If finishing a call resumed its caller through a nested call, 100,000 of them would pile up
    // on the stack.
    actor.StartRoutine(ManyAtOnce(100'000, &count));
    EXPECT_EQ(count, 100'000);
}

TEST_F(RoutineTest, StallDoesNotJumpAhead) {
    actor.StartRoutine(Around([] {}, 0.5f, Note("over")));
    // The 600 seconds count as 0.1, so the wait of 0.5 goes on.
    App().Update(/*seconds=*/600);
    EXPECT_THAT(TakeEvents(), ElementsAre());
    EXPECT_FLOAT_EQ(Time::FrameTime(), 0.1f);
}

}  // namespace
