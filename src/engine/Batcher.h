// Sorts the quads of a frame into few draw calls, and draws as few pixels, and as cheaply, as the look
// allows.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/CoverageMask.h"
#include "engine/DrawList.h"

// A quad is cut into the part of its box where the distance field is certain and the rim around it, so that
// the costly shading runs only on the rim. Nothing outside the display, nor under a later opaque quad, is
// kept. Quads change places only where they do not overlap, so the frame looks as if drawn in order.
class Batcher {
public:
    // A box in display pixels.
    struct Quad {
        Vec2 centre;
        Vec2 right{1, 0};  // unit directions of its own axes
        Vec2 up{0, -1};
        Vec2 halfSize;
        float radius = 0;
        float ringWidth = 0;
        float softness = 1;
        Vertex::Fill fill = Vertex::Linear;
        Rect texels;
        Rect opaqueTexels;  // of a picture, those that hide what lies under them when it is drawn opaque
        Rect inkedTexels;   // around those that are not clear, beyond which nothing shows; empty if unknown
        Color color;
        Color endColor;
    };

    void Begin(Vec2 displaySize);
    // Only what lies within `clip` is drawn.
    void Add(const Quad& quad, const Rect& clip);
    void Finish(DrawList& list);

private:
    using Pass = DrawList::Pass;

    struct Shape {
        Quad quad;
        Rect clip;  // on whole pixels
        bool isUpright;
    };
    // A part of a shape, which no other part of it overlaps.
    struct Piece {
        int shape;
        Pass pass;
        Rect area;    // in display pixels when the shape is upright, else from its centre along its axes
        Rect bounds;  // in display pixels
        bool needsClip;
        bool onlyHides = false;  // drawn by the rest of the shape, it only hides what comes before
    };
    // A batch as it fills, with what its quads cover of each cell of a grid over the display.
    struct Slot {
        Pass pass;
        Rect clip;
        std::vector<Vertex> vertices;
        Rect extent;                             // around all of them
        std::vector<std::array<Rect, 2>> cells;  // empty ones are all zero
    };

    void Hide();
    int SlotFor(std::span<const Piece> pieces) const;
    void Place(std::span<const Piece> pieces, int slotIndex);
    bool Touches(const Slot& slot, const Rect& bounds) const;
    void Mark(Slot& slot, const Rect& bounds) const;

    Rect display;
    int columns = 0, rows = 0;
    std::vector<Shape> shapes;
    std::vector<DrawList::Box> boxes;
    std::vector<Piece> pieces, shown;
    CoverageMask coverage;
    std::vector<Rect> stairs, parts;
    std::vector<Slot> slots;
    int slotCount = 0;
};
