// What a node draws: a box, a picture and a text, each optional, in this order.
#pragma once

#include <optional>

#include "base/Geometry.h"
#include "engine/Caption.h"
#include "engine/Color.h"
#include "engine/Picture.h"

// A rounded box that fills the node's area.
struct Box {
    Color fill = Color::White(0);
    Color fillEnd = Color::White(0);  // at the bottom, or at the rim of a radial fill
    bool isRadial = false;

    Color border = Color::White(0);  // drawn inside the edge
    float borderWidth = 0;

    Color shadow = Color::Black(0);  // or a glow
    float shadowBlur = 0;
    float shadowDrop = 0;

    bool operator==(const Box&) const = default;
};

struct TextStyle {
    float fontSize = 24;
    float lineHeight = 1.35f;  // in font sizes
    Color ink;
    Color halo = Color::White(0);  // a thin outline, for text on any ground
    Sprite icon;                   // stands before the text, in its ink, and is aligned and shrunk with it
    Vec2 align;                    // which point of the text lies on the node's origin; (-1, 1) is top left
    Vec2 fit;                      // the text shrinks to stay within this width and height; 0 sets no bound
    bool wraps = false;            // lines break at the width of `fit`
    bool isRich = true;            // <color=#rrggbb> and </color> are obeyed

    bool operator==(const TextStyle&) const = default;
};

struct Look {
    Vec2 size;         // of the node's area; a picture is fitted into it
    Vec2 pivot;        // which point of the area lies on the node's origin; (-1, 0) is the left edge's middle
    float radius = 0;  // of the corners of box and picture
    std::optional<Box> box;
    Sprite sprite;
    Caption text;
    TextStyle textStyle;
    bool isDrawn = true;  // switches these three off, but not the children

    // In the node's own units. Without a size it is the picture's.
    Rect Area() const {
        const Vec2 extent = size == Vec2{} && sprite ? sprite->Size() : size;
        return Rect::Around(extent * pivot * -0.5f, extent);
    }
};
