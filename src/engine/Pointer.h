// Mouse and touch as one pointer: turns the host's events into clicks, entries, exits, presses and releases.
#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "platform/Host.h"

// A shown node's area in the scene, as far as it is not clipped away.
struct HitShape {
    Handle<Node> node;
    Rect area;
    // For a round shape, the disc within the area, in the node's own units.
    float radius = 0;
    Vec2 centre;
    Transform world;

    bool Contains(Vec2 point) const {
        return area.Contains(point) &&
               (radius == 0 || (world.InversePoint(point) - centre).Length() <= radius);
    }
};

namespace Pointer {

// From now on events reach the scene, seen through `camera`.
void Connect(Camera& camera);

// Keeps an event for the next frame.
void Queue(PointerEvent event);
void Dispatch();
// Events have come that no frame has dispatched yet.
bool HasQueued();

// The running press will end with a release only.
void CancelClick();

bool IsDown();
// In layout units.
Vec2 WorldPosition();

// Nearest first.
std::vector<HitShape> HitShapes();
// The node that takes the pointer at a point of the scene, or null.
Node* NodeAt(const std::vector<HitShape>& shapes, Vec2 point);

}  // namespace Pointer
