// The small types behind Storage: the files that wait, the browser's copies, and the reasons told.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/CopyTracker.h"
#include "platform/SaveQueue.h"
#include "platform/SaveStatus.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Takes the queue by value, so emptying it here leaves the caller's queue as it was.
std::vector<std::string> Order(SaveQueue queue) {
    std::vector<std::string> order;
    for (; const SaveQueue::File* file = queue.Front(); queue.PopFront())
        order.push_back(file->name + "=" + file->bytes);
    return order;
}

TEST(SaveQueue, AFileKeepsTheTurnInWhichItFirstWaitedUnlessItGoesLast) {
    SaveQueue queue;
    queue.Put("log", "1");
    queue.Put("list", "a");
    // Replaces the content but not the turn: the log stays in front of the list.
    queue.Put("log", "12");
    EXPECT_THAT(Order(queue), ElementsAre("log=12", "list=a"));
    queue.Put("other", "x");
    // The last argument gives up the old turn, so the list now goes behind the other file, with
    // its new content.
    queue.Put("list", "ab", true);
    EXPECT_THAT(Order(queue), ElementsAre("log=12", "other=x", "list=ab"));
}

// As a file whose newest content cannot be kept is put back as it waited, after the files before it have
// been saved meanwhile.
TEST(SaveQueue, AFileTakenOutAndPutBackReturnsToItsOwnTurn) {
    SaveQueue queue;
    for (const char* name : {"first", "middle", "last"}) queue.Put(name, "old");
    // A copy, not the pointer that Find returns, because the queue changes before the file is put
    // back.
    const SaveQueue::File waited = *queue.Find("middle");
    queue.Put("middle", "new");
    // Takes "first" out, so the old turn of "middle" can't be found again by counting places from
    // the front.
    queue.PopFront();
    ASSERT_TRUE(queue.Take("middle"));
    queue.PutBack(waited);
    EXPECT_THAT(Order(queue), ElementsAre("middle=old", "last=old"));
}

TEST(SaveQueue, ItsProblemIsTheFrontsAndGoesWithTheLastFile) {
    SaveQueue queue;
    queue.Put("a", "");
    queue.FrontFailed(SaveProblem::DiskFull);
    EXPECT_EQ(queue.Problem(), SaveProblem::DiskFull);
    // The problem belonged to the file that was tried and goes with it; "b" begins without one.
    queue.PopFront();
    EXPECT_EQ(queue.Problem(), SaveProblem::None);
    queue.Put("b", "");
    EXPECT_EQ(queue.Problem(), SaveProblem::None) << "not yet tried";
}

TEST(CopyTracker, AFailureEndsOnlyWithACopyBegunOnceItWasKnown) {
    CopyTracker copies;
    // Both copies begin before either has ended, which the case below depends on.
    const int first = copies.Begin(), second = copies.Begin();
    copies.Told(first, Storage::Copy::Later);
    copies.Told(second, Storage::Copy::Later);
    const Pending<SaveProblem> firstOutcome = copies.Outcome(first), secondOutcome = copies.Outcome(second);
    // Copies that are merely unanswered are no reason for another one.
    EXPECT_FALSE(copies.IsWorthCopyingAgain()) << "nothing failed";

    copies.Ended(first, SaveProblem::BrowserFull);
    // Each outcome answers for its own copy, so the second is still open here.
    EXPECT_EQ(firstOutcome.Take(), SaveProblem::BrowserFull);
    EXPECT_EQ(secondOutcome.Take(), std::nullopt);
    EXPECT_FALSE(copies.IsWorthCopyingAgain()) << "a copy is under way";
    // The second copy succeeds, but it began before the first one's failure was known, so it can't
    // prove that the content which failed is now kept. The problem stands, and as no copy is under
    // way any more, another is worth making.
    copies.Ended(second, SaveProblem::None);
    EXPECT_EQ(secondOutcome.Take(), SaveProblem::None);
    EXPECT_EQ(copies.Problem(), SaveProblem::BrowserFull) << "begun before the failure was known";
    EXPECT_TRUE(copies.IsWorthCopyingAgain());

    // Begun after the failure was known, so its success clears the problem.
    const int third = copies.Begin();
    copies.Told(third, Storage::Copy::Later);
    copies.Ended(third, SaveProblem::None);
    EXPECT_EQ(copies.Problem(), SaveProblem::None);
    EXPECT_EQ(copies.Outcome(third).Take(), SaveProblem::None);
    EXPECT_EQ(copies.Outcome(first).Take(), SaveProblem::None) << "long answered";
}

TEST(CopyTracker, ABackendThatKeepsNothingIsNotAskedAgainAndNumbersGoOn) {
    // Numbering goes on after the given 41, so the first change is 42.
    CopyTracker copies(41);
    const int change = copies.Begin();
    EXPECT_EQ(change, 42);
    // A refusal is final: the outcome is there at once, without a call of Ended, and another copy
    // would be pointless.
    copies.Told(change, Storage::Copy::Refused);
    EXPECT_EQ(copies.Problem(), SaveProblem::BrowserRefuses);
    EXPECT_EQ(copies.OutcomeNow(change), SaveProblem::BrowserRefuses);
    EXPECT_FALSE(copies.IsWorthCopyingAgain());
}

TEST(SaveStatus, AReasonIsNewsOnlyWhenItBeginsToStandAndTheNewestIsTold) {
    std::vector<std::pair<SaveProblem, bool>> told;
    // The listener is called at once with the present state, which is the first entry expected
    // below.
    SaveStatus::Listen([&](SaveProblem problem, bool isNews) { told.emplace_back(problem, isNews); });
    using P = SaveProblem;
    SaveStatus::Set({P::FileUnreadable, P::None});
    SaveStatus::Set({P::DiskFull, P::FileUnreadable});
    for (int retry = 0; retry < 5; ++retry) {
        // Both reasons go on standing and merely change places, so none of these ten calls tells
        // anything.
        SaveStatus::Set({P::FileUnreadable, P::DiskFull});
        SaveStatus::Set({P::DiskFull, P::FileUnreadable});
    }
    // The full disk is over and the older reason is told again, but not as news. When the disk
    // fills up once more, that is news again, since the reason had gone in between.
    SaveStatus::Set({P::FileUnreadable});
    SaveStatus::Set({P::FileUnreadable, P::DiskFull});
    SaveStatus::Set(P::None);
    // The listener writes to a local variable, so it has to be taken off before the test returns.
    SaveStatus::Listen({});
    EXPECT_THAT(told, ElementsAreArray(std::vector<std::pair<P, bool>>{{P::None, false},
                                                                       {P::FileUnreadable, true},
                                                                       {P::DiskFull, true},
                                                                       {P::FileUnreadable, false},
                                                                       {P::DiskFull, true},
                                                                       {P::None, false}}));
}

}  // namespace
