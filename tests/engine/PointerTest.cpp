/*
 * Sends pointer input to shapes on the stage and checks which shape is hit and which actions its
 * listeners receive, in order. Targets note their actions under their own name. Input is queued
 * and handled as frames run, so several events can fall into one frame and a fast move has to be
 * followed along its path.
 */
#include "engine/Pointer.h"
#include "support/StageTest.h"

using testing::ElementsAre;
using Kind = PointerEvent::Kind;

namespace {

struct Listener : Component {
    std::function<void(PointerAction)> handler;

    void OnPointer(PointerAction action) override { handler(action); }
};

class PointerTest : public StageTest {
protected:
    // Notes its events as "press A".
    Node& AddTarget(Node& parent, const std::string& name, Vec3 position = {}, Vec2 size = {100, 100}) {
        Node& node = AddArea(parent, name, position, size);
        node.AddHitShape();
        // The name is captured by value because the handler outlives this call.
        node.Add<Listener>().handler = [this, name](PointerAction action) {
            // Indexed by the value of the action, so the words have to keep the order of
            // PointerAction's enumerators.
            constexpr const char* verbs[] = {"click ", "enter ", "exit ", "press ", "release "};
            events.push_back(verbs[static_cast<int>(action)] + name);
        };
        return node;
    }

    static std::string NameAt(Vec2 point) {
        const Node* const node = Pointer::NodeAt(Pointer::HitShapes(), point);
        return node ? node->Name() : "";
    }
};

TEST_F(PointerTest, NearestShownShapeWins) {
    Node& near = AddTarget(*stage, "Near", {0, 0, -1});
    Node& earlier = AddTarget(*stage, "Earlier");
    AddTarget(*stage, "Later");
    EXPECT_EQ(NameAt({}), "Near");
    near.Hide();
    // At equal depth the shape added later wins, and a lower z beats both.
    EXPECT_EQ(NameAt({}), "Later");
    earlier.SetPosition({0, 0, -2});
    EXPECT_EQ(NameAt({}), "Earlier");
    AddTarget(earlier, "Child");
    EXPECT_EQ(NameAt({}), "Child");
}

TEST_F(PointerTest, ShapeFollowsItsNodeButItsClipStaysPut) {
    Node& list = stage->AddChild("List");
    list.SetClip(Rect::Around({}, {400, 200}));
    AddTarget(list, "Row").SetScale({2, 1, 1});
    // The row now covers x -100..100 and y 50..150, while the clip still ends at y = 100. So (0,
    // 105) is cut off by the clip and (0, 45) lies below the row.
    list.SetPosition({0, 100});
    EXPECT_EQ(NameAt({95, 95}), "Row");
    EXPECT_EQ(NameAt({105, 95}), "");
    EXPECT_EQ(NameAt({0, 105}), "");
    EXPECT_EQ(NameAt({0, 45}), "");
}

TEST_F(PointerTest, PressAndReleaseWithinOneFrameBothArrive) {
    AddTarget(*stage, "A");
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Leave}) Send(kind, {});
    RunFrames(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("enter A", "press A", "release A", "click A", "exit A"));
}

TEST_F(PointerTest, FastSwipeEntersEveryShapeOnItsWayButALiftedFingerNone) {
    AddTarget(*stage, "A", {-300, 0});
    AddTarget(*stage, "Thin", {0, 0}, {1, 100});
    AddTarget(*stage, "Aside", {150, 200});
    AddTarget(*stage, "B", {300, 0});
    // The path crosses Thin at y = 5 but passes far below Aside. The release goes to A, where the
    // press began, and B gets no click.
    Drag({-300, 0}, {300, 10}, /*frames=*/1);
    EXPECT_THAT(TakeEvents(), ElementsAre("enter A", "press A", "exit A", "enter Thin", "exit Thin",
                                          "enter B", "release A", "exit B"));
    // The finger was up on its way back from B, so Thin is not entered.
    PressAt({-300, 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("enter A", "press A"));
}

TEST_F(PointerTest, PressThatIsCancelledLostOrHiddenIsReleasedWithoutAClick) {
    Node& target = AddTarget(*stage, "A");
    PressAt({});
    CancelTouch();
    EXPECT_THAT(TakeEvents(), ElementsAre("enter A", "press A", "release A", "exit A"));
    EXPECT_FALSE(Pointer::IsDown());

    PressAt({});
    // A second press without a release means that the first one was lost, so A is released before
    // it is pressed again.
    PressAt({});
    target.Hide();
    Release();
    EXPECT_THAT(TakeEvents(), ElementsAre("enter A", "press A", "release A", "press A", "release A"));
}

TEST_F(PointerTest, HandlerMayDestroyItsNodeOrThrow) {
    AddTarget(*stage, "Below");
    Node& top = AddArea(*stage, "Top");
    top.AddHitShape();
    top.Add<Listener>().handler = [](PointerAction action) {
        if (action == PointerAction::Press) throw std::runtime_error("broken");
    };
    // This handler has to run although the one before it threw. The rest of the tap belongs to a
    // destroyed node, so Below is entered and left but neither pressed nor clicked.
    top.Add<Listener>().handler = [&](PointerAction action) {
        if (action == PointerAction::Press) top.Destroy();
    };
    TapAt({});
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
    EXPECT_THAT(TakeEvents(), ElementsAre("enter Below", "exit Below"));
}

}  // namespace
