// Turns the scene into a draw list. It needs no graphics context, and reuses its memory from frame to frame.
#pragma once

#include "engine/Atlas.h"
#include "engine/Batcher.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Node.h"

class Painter {
public:
    const DrawList& Paint(const Node& root, const Camera& camera);

    Atlas& GetAtlas() { return atlas; }

private:
    // What a node inherits; all in display pixels.
    struct Pen {
        Transform transform;
        Rect clip;
        Color tint;
    };

    void PaintNode(const Node& node, Pen pen);
    void PaintBox(const Look& look, const Pen& pen);
    void PaintPicture(const Sprite& sprite, const Rect& room, float radius, const Pen& pen);
    void PaintText(const Node& node, const Pen& pen);
    void PaintGlyphs(const TextLayout& layout, const Pen& pen, std::optional<Color> color);

    Atlas atlas;
    DrawList list;
    Batcher batcher;
};
