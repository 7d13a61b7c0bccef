/*
 * Walks a scene tree depth first and turns each visible node into quads for the batcher, which
 * fills the draw list. A node gets its Pen by value, narrows the clip, multiplies transform and
 * tint, and passes the result to its children, so siblings cannot affect each other. Within a node
 * the order is box, picture, text, then children, and later things lie on top. Pictures and glyphs
 * fetch their texels from the atlas during the walk, so when the atlas fills up the whole walk is
 * repeated.
 */
#include "engine/Painter.h"

#include "engine/TextLayout.h"

namespace {

// Halves go up on both sides of zero (2.5 gives 3, -0.5 gives 0), whereas std::round would send
// -0.5 away from zero.
Vec2 Rounded(Vec2 v) {
    return {std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)};
}

using Quad = Batcher::Quad;

// An upright box is moved onto whole pixels, which keeps hairlines and grids crisp.
Quad QuadOver(const Rect& area, float radius, const Transform& transform) {
    // The lengths of the axes are the scale, and dividing by them leaves pure directions.
    // PaintNode turns back at a flat transform, so neither length is zero here.
    const Vec2 zoom{transform.xAxis.Length(), transform.yAxis.Length()};
    Quad quad{.centre = transform.Point(area.Centre()),
              .right = transform.xAxis * (1 / zoom.x),
              .up = transform.yAxis * (1 / zoom.y),
              .halfSize = area.Size() * zoom * 0.5f};
    if (transform.IsUpright() && quad.halfSize.x >= 0.5f && quad.halfSize.y >= 0.5f) {
        // Both corners are rounded, not centre and size, so boxes that share an edge still share
        // it afterwards: 5.3 to 15.3 becomes 5 to 15. The test above demands a full pixel each
        // way, since anything thinner could round to nothing.
        const Rect snapped{Rounded(quad.centre - quad.halfSize), Rounded(quad.centre + quad.halfSize)};
        quad.centre = snapped.Centre();
        quad.halfSize = snapped.Size() * 0.5f;
    }
    // The corners cannot take more than half the shorter side. A radius of 50 on an 80 by 40 box
    // becomes 20, which makes a pill.
    quad.radius = std::min({radius * std::min(zoom.x, zoom.y), quad.halfSize.x, quad.halfSize.y});
    return quad;
}

// Pixels to a unit; of the longer axis, so that a card keeps its picture while it flips.
float ZoomOf(const Transform& transform) {
    return std::max(transform.xAxis.Length(), transform.yAxis.Length());
}

// A card seen edge-on has no area. The sign is dropped because a mirrored transform has a negative
// determinant and must still be drawn.
bool IsFlat(const Transform& transform) {
    return std::abs(transform.Determinant()) < 1e-6f;
}

// The margin is in the node's units, as it is added before the transform scales it.
bool IsOutside(const Rect& area, float margin, const Transform& transform, const Rect& clip) {
    return transform.Bounds(area.Grown(margin)).Overlap(clip).IsEmpty();
}

struct GlyphPlace {
    Vec2 at;
    int shiftInSteps = 0;
};

// An upright glyph is drawn on whole pixels, and the rest of its way to the right is rasterised into it.
GlyphPlace PlaceGlyph(Vec2 pen, float pixelSize, const Transform& transform) {
    constexpr float largestShifted = 40;  // in pixels; in larger type a whole pixel is fine enough
    const Vec2 exact = transform.Point(pen);
    if (!transform.IsUpright()) return {exact};
    const float steps = pixelSize > largestShifted ? 1 : Atlas::shiftSteps;
    // Rounding to a step comes before splitting off the whole pixel. If shiftSteps were 4, an x of
    // 10.3 would become 10.25, hence pixel 10 and shift 1, while 10.9 would become pixel 11 with
    // shift 0 instead of an impossible shift 4. With one step the shift is 0.
    const Vec2 snapped = Rounded(exact * Vec2{steps, 1}) * Vec2{1 / steps, 1};
    const Vec2 at{std::floor(snapped.x), snapped.y};
    return {at, static_cast<int>((snapped.x - at.x) * Atlas::shiftSteps)};
}

}  // namespace

// The result is the painter's own list, which the next call writes over.
const DrawList& Painter::Paint(const Node& root, const Camera& camera) {
    const auto paint = [&] {
        batcher.Begin(Camera::displaySize);
        PaintNode(root, {camera.WorldToDisplay(), {{}, Camera::displaySize}, Color::White()});
        batcher.Finish(list);
    };
    paint();
    if (atlas.IsFull()) {
        // Mostly it is full of what earlier screens showed; it grows only when one frame needs more.
        atlas.Clear();
        // After a clear at least one more pass is needed, because the list still refers to the old
        // entries. If Grow returns false, the list of the last pass stands.
        do {
            paint();
        } while (atlas.IsFull() && atlas.Grow());
    }
    return list;
}

void Painter::PaintNode(const Node& node, Pen pen) {
    if (!node.IsShown()) return;
    // The clip is in the parent's units, so it must be applied before the node's own transform
    // joins the pen.
    if (node.Clip()) pen.clip = pen.clip.Overlap(pen.transform.Bounds(*node.Clip()));
    pen.transform = pen.transform * node.LocalTransform();
    pen.tint = pen.tint * node.GetColor();
    // The children can be skipped too: a zero alpha stays zero when multiplied, and what is
    // flattened stays flat further down.
    if (pen.tint.a <= 0 || IsFlat(pen.transform)) return;

    if (const Look& look = node.GetLook(); look.isDrawn) {
        if (look.box) PaintBox(look, pen);
        if (look.sprite) PaintPicture(look.sprite, look.Area(), look.radius, pen);
        if (!look.text.english.empty() || !look.text.japanese.empty()) PaintText(node, pen);
    }
    for (const auto& child : node.Children()) PaintNode(*child, pen);
}

void Painter::PaintBox(const Look& look, const Pen& pen) {
    const Box& box = *look.box;
    if (IsOutside(look.Area(), box.shadowBlur + std::abs(box.shadowDrop), pen.transform, pen.clip)) return;
    const float zoom = ZoomOf(pen.transform);
    // The shape is computed once and copied for each layer, so shadow, face and border start from
    // the same snapped edges.
    const auto layer = [&, shape = QuadOver(look.Area(), look.radius, pen.transform)](Color start,
                                                                                      Color end) {
        Quad quad = shape;
        quad.color = start * pen.tint;
        quad.endColor = end * pen.tint;
        return quad;
    };
    if (box.shadow.a > 0) {
        Quad shadow = layer(box.shadow, box.shadow);
        // The drop follows the display's y axis, which points down, however the node is turned.
        shadow.centre.y += box.shadowDrop * zoom;
        // The shader divides by the softness, so it must not reach 0. A blur of 4 at zoom 2 gives
        // 16 pixels.
        shadow.softness = std::max(1.0f, 2 * box.shadowBlur * zoom);
        batcher.Add(shadow, pen.clip);
    }
    // Either end is enough, since a gradient may fade in from nothing.
    if (box.fill.a > 0 || box.fillEnd.a > 0) {
        Quad face = layer(box.fill, box.fillEnd);
        face.fill = box.isRadial ? Vertex::Radial : Vertex::Linear;
        batcher.Add(face, pen.clip);
    }
    if (box.borderWidth > 0) {
        Quad border = layer(box.border, box.border);
        border.ringWidth = std::max(1.0f, box.borderWidth * zoom);
        batcher.Add(border, pen.clip);
    }
}

void Painter::PaintPicture(const Sprite& sprite, const Rect& room, float radius, const Pen& pen) {
    const Vec2 natural = sprite->Size();
    // The smaller ratio fits the whole picture into the room without distortion: 100 by 50 in a
    // room of 60 by 60 becomes 60 by 30, centred.
    const Vec2 size = natural * std::min(room.Size().x / natural.x, room.Size().y / natural.y);
    const Rect area = Rect::Around(room.Centre(), size);
    if (area.IsEmpty() || IsOutside(area, 0, pen.transform, pen.clip)) return;

    Quad quad = QuadOver(area, radius, pen.transform);
    quad.fill = Vertex::Texture;
    const Atlas::Entry entry = atlas.PictureAt(*sprite, size.x * ZoomOf(pen.transform));
    quad.texels = entry.texels;
    quad.opaqueTexels = entry.opaque;
    quad.inkedTexels = entry.inked;
    quad.color = pen.tint;
    if (!entry.inked.IsEmpty()) batcher.Add(quad, pen.clip);
}

void Painter::PaintText(const Node& node, const Pen& pen) {
    const TextLayout& layout = node.GetTextLayout();
    // One font size of margin leaves room for the halo and for glyphs that overhang the bounds.
    if (IsOutside(layout.bounds, layout.fontSize, pen.transform, pen.clip)) return;
    const TextStyle& style = node.GetLook().textStyle;
    if (style.icon)
        PaintPicture(style.icon, layout.iconArea, 0, {pen.transform, pen.clip, pen.tint * style.ink});
    if (style.halo.a > 0) {
        constexpr float haloWidth = 0.06f;  // in font sizes
        constexpr Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        // A whole number of pixels keeps the fraction of each upright glyph's position, so halo
        // and text can share atlas entries. Size 20 at zoom 2 gives 2.4, rounded to 2.
        const float reach = std::max(1.0f, std::round(haloWidth * layout.fontSize * ZoomOf(pen.transform)));
        for (const Vec2 way : ways) {
            Pen shifted = pen;
            shifted.transform.origin = pen.transform.origin + way * reach;
            PaintGlyphs(layout, shifted, style.halo);
        }
    }
    PaintGlyphs(layout, pen, std::nullopt);
}

void Painter::PaintGlyphs(const TextLayout& layout, const Pen& pen, std::optional<Color> color) {
    constexpr float largestPainted = 2048;  // a glyph is rasterised whole, however little of it shows
    const float zoom = ZoomOf(pen.transform);
    const float pixelSize = layout.fontSize * zoom;
    // Written as a negation so that a size that is not a number is turned away too.
    if (!(pixelSize > 0 && pixelSize <= largestPainted)) return;
    const int sizeInSteps = static_cast<int>(std::lround(pixelSize * Atlas::sizeSteps));
    const Vec2 right = pen.transform.xAxis * (1 / zoom), up = pen.transform.yAxis * (1 / zoom);
    if (sizeInSteps == 0) return;

    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        const auto [at, shift] = PlaceGlyph(glyph.pen, pixelSize, pen.transform);
        const Atlas::Entry entry = atlas.GlyphAt(glyph.index, sizeInSteps, shift);
        if (entry.inked.IsEmpty()) continue;
        // A texel covers one display pixel, so half the texel area is the quad's half size. The
        // offset runs right and down from the pen: (1, -9) with a 6 by 10 bitmap puts the centre 4
        // to the right of the pen and 4 above it.
        const Vec2 half = entry.texels.Size() * 0.5f;
        batcher.Add({.centre = at + right * (entry.offset.x + half.x) - up * (entry.offset.y + half.y),
                     .right = right,
                     .up = up,
                     .halfSize = half,
                     .fill = Vertex::Texture,
                     .texels = entry.texels,
                     .inkedTexels = entry.inked,
                     .color = color.value_or(glyph.color) * pen.tint},
                    pen.clip);
    }
}
