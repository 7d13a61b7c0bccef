/*
 * Checks how nodes on the stage are shown, hidden, destroyed and placed, by way of a component
 * that reports when it is enabled or disabled. Callbacks made by Note add to the event list, and
 * TakeEvents hands over what has come since the last call, so its place among the steps matters.
 */
#include "support/StageTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct Watcher : Component {
    // The empty defaults let a test set just one callback; calling an empty std::function would
    // throw.
    std::function<void()> enabled = [] {}, disabled = [] {};

    void OnEnable() override { enabled(); }
    void OnDisable() override { disabled(); }
};

using NodeTest = StageTest;

TEST_F(NodeTest, DestroyedNodeLeavesLookUpsAndHandlesAtOnce) {
    Node& seat = stage->AddChild("Seat");
    const Handle<Watcher> watcher = seat.AddChild("Card").Add<Watcher>();
    watcher->disabled = Note("disabled");

    seat.Destroy();
    // A second Destroy must do nothing, so "disabled" is expected once.
    seat.Destroy();
    EXPECT_THAT(TakeEvents(), ElementsAre("disabled"));
    EXPECT_FALSE(watcher);
    EXPECT_THROW(watcher->GetNode(), std::logic_error);
    EXPECT_FALSE(Handle(seat.AddChild("Late")));
    EXPECT_THAT([&] { stage->Find("Seat/Card"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Stage/Seat/Card")));
}

TEST_F(NodeTest, OnlyANodeWithEveryAncestorShownIsActive) {
    Node& card = stage->AddChild("Card");
    auto& watcher = card.Add<Watcher>();
    watcher.enabled = Note("on");
    watcher.disabled = Note("off");

    stage->Hide();
    card.Hide();
    // The card was hidden itself in the meantime, so showing the stage does not bring it back.
    stage->Show();
    EXPECT_THAT(TakeEvents(), ElementsAre("off"));
    card.Show();
    card.Show();
    EXPECT_THAT(TakeEvents(), ElementsAre("on"));
}

TEST_F(NodeTest, ComponentMayDestroyItsNodeAsItIsShownOrHidden) {
    stage->Hide();
    Node &first = stage->AddChild("First"), &second = stage->AddChild("Second");
    first.Add<Watcher>().enabled = [&] { first.Destroy(); };
    // Added after the component that destroys the node, so it must not be enabled any more.
    first.Add<Watcher>().enabled = Note("enabled after its end");
    second.Add<Watcher>().disabled = [&] { second.Destroy(); };

    stage->Show();
    EXPECT_TRUE(second.IsActive());
    EXPECT_THAT(TakeEvents(), ElementsAre());
    // Disabling calls Destroy on the same node again from within, which has to end without
    // recursion.
    second.Destroy();
    RunFrames(1);
    EXPECT_TRUE(stage->Children().empty());
}

TEST_F(NodeTest, WorldPositionFollowsTheParentsScaleAndTurn) {
    stage->SetPosition({100, 0});
    stage->SetScale({2, 2, 1});
    stage->Turn(90);
    // The offset (10, 0) is doubled to (20, 0), turned to (0, 20) and moved to (100, 20).
    Node& chip = AddArea(*stage, "Chip", {10, 0, -3});
    EXPECT_LT((chip.WorldPosition() - Vec2{100, 20}).Length(), 0.001f);

    // The way back: (60, 0) is (-40, 0) from the parent, (0, 40) before its turn and (0, 20)
    // before its scale. Depth is left alone.
    chip.SetWorldPosition({60, 0});
    EXPECT_LT((chip.Position().XY() - Vec2{0, 20}).Length(), 0.001f);
    EXPECT_EQ(chip.Position().z, -3);
}

}  // namespace
