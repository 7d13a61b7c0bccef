/*
 * Turns queued host events into the pointer actions that nodes receive. Connect must come first,
 * because Queue drops events while there is no camera; Dispatch then applies what was queued, in
 * order. An event moves the pointer, finds the node beneath it among the hit shapes, and updates
 * the one State that all functions share. Handlers may destroy nodes in the middle of this, so
 * State keeps handles and they are checked again before each action is sent.
 */
#include "engine/Pointer.h"

#include <algorithm>

#include "engine/Scene.h"

namespace Pointer {
namespace {

struct State {
    Handle<Camera> camera;
    std::vector<PointerEvent> queue;
    Vec2 position;
    bool isPresent = false;  // false for a lifted finger, which comes down again without crossing anything
    bool isDown = false;
    bool mayClick = false;  // the running press
    Handle<Node> hovered;
    // The node that was under the pointer when the press began. It stays the same while the
    // pointer wanders off, so that it also gets the release.
    Handle<Node> pressed;
};

State state;

// Adds parents before children and siblings in their drawing order, that is, from back to front;
// HitShapes turns the list round.
void Collect(Node& node, const Transform& parent, Rect clip, std::vector<HitShape>& shapes) {
    if (!node.IsShown() || (node.Children().empty() && !node.HasHitShape())) return;
    if (node.Clip()) clip = clip.Overlap(parent.Bounds(*node.Clip()));
    const Transform world = parent * node.LocalTransform();
    if (node.HasHitShape()) {
        const Rect local = node.GetLook().Area();
        const Rect area = world.Bounds(local).Overlap(clip);
        if (!area.IsEmpty()) shapes.push_back({node, area, node.HitRadius(), local.Centre(), world});
    }
    for (const auto& child : node.Children()) Collect(*child, world, clip, shapes);
}

// The fractions of the way from `from` to `to` at which the line may pass from one shape to another.
std::vector<float> EdgeCrossings(const std::vector<HitShape>& shapes, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // Growing by 1 gives the box some breadth when the move is exactly level or upright, as an
    // empty box would overlap nothing.
    const Rect swept = Rect::Around(from + way * 0.5f, {std::abs(way.x), std::abs(way.y)}).Grown(1);
    std::vector<float> crossings{0, 1};
    const auto add = [&crossings](float distance, float whole) {
        // A move from x 0 to 10 meets an edge at 4 after 0.4 of the way. An axis without movement
        // is left out, which also avoids dividing by zero.
        if (whole != 0 && distance / whole > 0 && distance / whole < 1) crossings.push_back(distance / whole);
    };
    for (const HitShape& shape : shapes) {
        if (shape.area.Overlap(swept).IsEmpty()) continue;
        for (const Vec2 corner : {shape.area.min, shape.area.max}) {
            add(corner.x - from.x, way.x);
            add(corner.y - from.y, way.y);
        }
    }
    std::sort(crossings.begin(), crossings.end());
    crossings.erase(std::unique(crossings.begin(), crossings.end()), crossings.end());
    return crossings;
}

void Hover(Node* node) {
    if (node == state.hovered.Get()) return;
    // The new node is recorded before Exit is sent, so a handler already sees the new state. Its
    // handle is read again for Enter, since the Exit handler may have destroyed it.
    const Handle<Node> left = std::exchange(state.hovered, node ? Handle(*node) : Handle<Node>());
    if (left && left->IsActive()) left->SendPointer(PointerAction::Exit);
    if (state.hovered) state.hovered->SendPointer(PointerAction::Enter);
}

// However fast the pointer moves, it enters every shape on its way.
void MoveTo(Vec2 position, bool crosses) {
    // Both ends are converted with the camera as it is now, so the old position must be read
    // before it is replaced.
    const Vec2 from = WorldPosition();
    state.position = position;
    const Vec2 to = WorldPosition();
    const std::vector<HitShape> shapes = HitShapes();
    // The exchange stands first because it must run even when nothing is crossed.
    if (std::exchange(state.isPresent, true) && crosses) {
        const std::vector<float> crossings = EdgeCrossings(shapes, from, to);
        for (std::size_t i = 1; i < crossings.size(); ++i) {
            // No box edge lies between two neighbouring crossings, so the midpoint speaks for the
            // whole stretch: 0, 0.4 and 1 are tested at 0.2 and 0.7.
            Hover(NodeAt(shapes, from + (to - from) * ((crossings[i - 1] + crossings[i]) / 2)));
        }
    }
    Hover(NodeAt(shapes, to));
}

void Press() {
    state.isDown = state.mayClick = true;
    state.pressed = state.hovered;
    if (state.pressed) state.pressed->SendPointer(PointerAction::Press);
}

void Release() {
    state.isDown = false;
    const Handle<Node> pressed = std::exchange(state.pressed, {});
    if (pressed) pressed->SendPointer(PointerAction::Release);
    // Checked after the Release handler has run, which may have hidden or destroyed the node or
    // cancelled the click.
    if (state.mayClick && pressed && pressed->IsActive() && pressed.Get() == state.hovered.Get()) {
        pressed->SendPointer(PointerAction::Click);
    }
}

// Ends a press without a click. Without a running press no node hears of it.
void Abandon() {
    CancelClick();
    Release();
}

void Apply(const PointerEvent& event) {
    const Vec2 position{event.x, event.y};
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            Abandon();  // in case the host never saw the last press end
            MoveTo(position, /*crosses=*/false);
            Press();
            break;
        case PointerEvent::Kind::Move: MoveTo(position, /*crosses=*/true); break;
        case PointerEvent::Kind::Up:
            MoveTo(position, /*crosses=*/true);
            Release();
            break;
        case PointerEvent::Kind::Cancel: Abandon(); [[fallthrough]];
        case PointerEvent::Kind::Leave:
            state.isPresent = false;
            Hover(nullptr);
            break;
    }
}

}  // namespace

void Connect(Camera& camera) {
    // Replaces everything: waiting events, the hovered node and the running press are forgotten
    // without an Exit or Release.
    state = {.camera = camera};
}

void Queue(PointerEvent event) {
    if (state.camera) state.queue.push_back(event);
}

void Dispatch() {
    // The queue is emptied first, so events that handlers add wait for the next call and cannot
    // disturb the loop.
    for (const PointerEvent& event : std::exchange(state.queue, {})) {
        if (state.camera) Apply(event);
    }
}

bool HasQueued() {
    return !state.queue.empty();
}

void CancelClick() {
    state.mayClick = false;
}

bool IsDown() {
    return state.isDown;
}

Vec2 WorldPosition() {
    return state.camera->DisplayToWorld(state.position);
}

std::vector<HitShape> HitShapes() {
    std::vector<HitShape> shapes;
    Collect(Scene::Root(), {}, Rect::Everything(), shapes);
    std::reverse(shapes.begin(), shapes.end());
    return shapes;
}

Node* NodeAt(const std::vector<HitShape>& shapes, Vec2 point) {
    for (const HitShape& shape : shapes) {
        // The list may be older than the scene, since MoveTo uses one list for several hovers with
        // handlers running in between.
        if (shape.Contains(point) && shape.node && shape.node->IsActive()) return shape.node.Get();
    }
    return nullptr;
}

}  // namespace Pointer
