// One frame as quads in display pixels, ready for the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Geometry.h"

// Every quad is a rounded box that the shader cuts out by its distance field, filled in one of three ways.
struct Vertex {
    enum Fill { Texture = 0, Linear = 1, Radial = 2 };
    using Rgba = std::array<std::uint8_t, 4>;  // alpha multiplied in

    Vec2 position;
    Vec2 local;  // from the box's centre, along its own axes, y up
    Vec2 texel;
    Vec2 halfSize;
    float radius;
    float ringWidth;  // 0 fills the box
    float softness;   // the width of the edge
    float fill;
    Rgba color;
    Rgba endColor;
};

struct DrawList {
    // How a batch is shaded. Most pixels lie well inside a box, where its edge needs no working out.
    enum class Pass {
        Opaque,  // the fill alone, replacing what is beneath
        Plain,   // the fill alone, blended
        Edged,   // the fill cut out by the box's distance field, blended
    };
    // One draw call.
    struct Batch {
        Rect clip;  // on whole pixels
        int firstQuad;
        int quadCount;
        Pass pass;
    };
    // As many as 16-bit indices reach.
    static constexpr int maxQuadsPerBatch = 16384;

    // A box of the frame as painted, before it was cut and sorted: a key of its look and where it may draw.
    struct Box {
        std::uint64_t key;
        Rect bounds;  // on whole pixels
    };

    std::vector<Vertex> vertices;  // four a quad
    std::vector<Batch> batches;
    std::vector<Box> boxes;  // in the order of painting

    // The pixels that drawing the list shades, over-draw included, in areas of the display; of those `within`
    // alone when it is given.
    double ShadedArea(Vec2 displaySize, const Rect& within = Rect::Everything()) const;
};
