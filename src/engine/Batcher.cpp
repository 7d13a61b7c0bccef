#include "engine/Batcher.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace {

using Pass = DrawList::Pass;

// The side of a cell of the grid by which batches tell whether they overlap, in pixels.
constexpr float cellSide = 32;
// How far back through the batches a quad may go to join one of its kind.
constexpr int batchesLookedBack = 24;
// Parts of a quad that together are smaller than this, in pixels, may join a batch whose shading does more
// than they need, and gives them the same colours.
constexpr float largestPromoted = 128 * 128;
// Round corners at least this large, in pixels, are cut into strips this wide.
constexpr float smallestStairs = 24;
constexpr float stairWidth = 12;
// The most alpha, in levels of 255, that a quad may give a pixel and leave it as it was: under half a level,
// with room for the dither of a gradient, which adds to the colour at most 0.49 / 255 of the alpha.
constexpr float unseenLevels = 0.49f;
// A part smaller than this, in pixels, is not cut around what hides some of it.
constexpr float smallestCut = 16 * 16;
// A part that what hides it would cut into more rectangles than this is left whole.
constexpr int mostCuts = 1024;
// The fewest pixels that each further quad of a cut part must leave out.
constexpr float leastHiddenAPart = 16 * 16;

Vertex::Rgba Packed(Color color) {
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
}

Rect Whole(const Rect& rect) {
    const auto rounded = [](Vec2 v) { return Vec2{std::round(v.x), std::round(v.y)}; };
    return {rounded(rect.min), rounded(rect.max)};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

// The smallest rectangle around both.
inline Rect Joined(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

// Distances from the centre at which a box is cut along one axis: the inner side of a corner, the side of the
// part whose distance field is certain, and the reach of the edge. `certain` is how far in that part begins,
// `visible` how far out the edge still shows.
struct Cuts {
    float corner, inside, reach;

    Cuts(float halfSize, float radius, float visible, float certain)
        : corner(std::max(0.0f, halfSize - std::max(radius, certain))),
          inside(std::max(corner, halfSize - certain)),
          reach(halfSize + visible) {}
};

// How far beyond the distance field's zero a soft edge still shows, when the fill's alpha is at most
// `levels`. The shader's coverage is smoothstep(0, 1, t), with t = 1/2 - distance / softness, and the pixel
// keeps its colour while levels * coverage stays within `unseenLevels`.
float VisibleReach(float softness, std::uint8_t levels) {
    static const std::array<float, 256> unseenEdge = [] {
        std::array<float, 256> edge{};
        for (std::size_t i = 1; i < edge.size(); ++i) {
            const float coverage = std::min(1.0f, unseenLevels / static_cast<float>(i));
            // The inverse of smoothstep, a shade low so that rounding keeps the reach on the safe side.
            edge[i] = (0.5f - std::sin(std::asin(1 - 2 * coverage) / 3)) * 0.999f;
        }
        return edge;
    }();
    return softness * (0.5f - unseenEdge[levels]);
}

// The cuts in display pixels, low to high, moved onto whole pixels: a pixel centre between two inner cuts
// lies between their exact places, and no pixel centre within the reach is left out.
std::array<float, 6> OnPixels(float centre, const Cuts& cuts) {
    std::array<float, 6> at = {
        std::floor(centre - cuts.reach + 0.5f),  std::ceil(centre - cuts.inside - 0.5f),
        std::ceil(centre - cuts.corner - 0.5f),  std::floor(centre + cuts.corner + 0.5f),
        std::floor(centre + cuts.inside + 0.5f), std::ceil(centre + cuts.reach - 0.5f)};
    for (std::size_t i = 1; i < at.size(); ++i) at[i] = std::max(at[i], at[i - 1]);
    return at;
}

std::array<float, 6> Exactly(const Cuts& cuts) {
    return {-cuts.reach, -cuts.inside, -cuts.corner, cuts.corner, cuts.inside, cuts.reach};
}

// One axis of a rounded corner in display pixels: the pixels [low, high) that it spans, the centre of its
// circle, and which way is outward.
struct Side {
    float low, high, centre, out;
};

constexpr float nowhere = -1e30f;
constexpr float huge = std::numeric_limits<float>::max();

// The least and the most outward distance from the circle's centre of the pixel centres in [from, to).
std::pair<float, float> Reach(const Side& side, float from, float to) {
    const float a = side.out * (from + 0.5f - side.centre), b = side.out * (to - 0.5f - side.centre);
    return {std::max(0.0f, std::min(a, b)), std::max(0.0f, std::max(a, b))};
}

// Along `side`, the whole-pixel bounds of the pixels within `inner` of the centre, and of those closer than
// `outer`: the certain part ends at the first, the drawn band at the second.
std::pair<float, float> Bounds(const Side& side, float inner, float outer) {
    if (side.out < 0) {
        const float in = std::clamp(std::ceil(side.centre - inner - 0.5f), side.low, side.high);
        return {in, std::clamp(std::floor(side.centre - outer + 0.5f), side.low, in)};
    }
    const float in = std::clamp(std::floor(side.centre + inner + 0.5f), side.low, side.high);
    return {in, std::clamp(std::ceil(side.centre + outer - 0.5f), in, side.high)};
}

// A quarter of a round corner, as strips across `along` that split its near half into the certain part, the
// band of the edge, and what is surely outside. The strips of both axes and the far corner, which is all
// outside, make up the square of the corner.
template <typename Keep>
void Stairs(const Side& along, const Side& across, bool alongY, float inner, float outer, const Keep& keep) {
    const float near = outer / std::sqrt(2.0f);
    const float nearLow =
        along.out < 0 ? std::clamp(std::ceil(along.centre - near - 0.5f), along.low, along.high) : along.low;
    const float nearHigh = along.out < 0
                               ? along.high
                               : std::clamp(std::floor(along.centre + near + 0.5f), along.low, along.high);
    Side cross = across;
    if (alongY) {
        // The far part only: the near part belongs to the strips of the other axis.
        const float farLow = cross.out < 0
                                 ? cross.low
                                 : std::clamp(std::floor(cross.centre + near + 0.5f), cross.low, cross.high);
        const float farHigh = cross.out < 0
                                  ? std::clamp(std::ceil(cross.centre - near - 0.5f), cross.low, cross.high)
                                  : cross.high;
        cross.low = farLow;
        cross.high = farHigh;
    }
    for (float from = nearLow; from < nearHigh;) {
        const float to = std::min(from + stairWidth, nearHigh);
        const auto [least, most] = Reach(along, from, to);
        const float certain = inner >= most ? std::sqrt(inner * inner - most * most) : nowhere;
        const float drawn = outer >= least ? std::sqrt(outer * outer - least * least) : nowhere;
        const auto [in, band] = Bounds(cross, certain, drawn);
        const auto rect = [&](float crossLow, float crossHigh) {
            return alongY ? Rect{{crossLow, from}, {crossHigh, to}} : Rect{{from, crossLow}, {to, crossHigh}};
        };
        if (cross.out < 0) {
            keep(Pass::Edged, rect(band, in));
            keep(Pass::Plain, rect(in, cross.high));
        } else {
            keep(Pass::Plain, rect(cross.low, in));
            keep(Pass::Edged, rect(in, band));
        }
        from = to;
    }
}

// A hash of what a quad draws, a value at a time.
std::uint64_t KeyOf(const Batcher::Quad& quad, const Rect& clip) {
    std::uint64_t hash = 0x243f6a8885a308d3ull;
    const auto add = [&](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 0x9e3779b97f4a7c15ull;
        hash ^= hash >> 29;
    };
    for (const Vec2 v : {quad.centre, quad.right, quad.up, quad.halfSize, quad.texels.min, quad.texels.max,
                         clip.min, clip.max}) {
        add(v.x);
        add(v.y);
    }
    for (const float value : {quad.radius, quad.ringWidth, quad.softness, static_cast<float>(quad.fill)})
        add(value);
    for (const Color& color : {quad.color, quad.endColor}) {
        for (const float channel : {color.r, color.g, color.b, color.a}) add(channel);
    }
    return hash;
}

// Around every pixel that a quad may touch, on whole pixels.
Rect ReachOf(const Batcher::Quad& quad) {
    const Vec2 reach = quad.halfSize + Vec2{quad.softness, quad.softness} * 0.5f;
    const Vec2 extent{std::abs(quad.right.x) * reach.x + std::abs(quad.up.x) * reach.y,
                      std::abs(quad.right.y) * reach.x + std::abs(quad.up.y) * reach.y};
    const Vec2 min = quad.centre - extent, max = quad.centre + extent;
    return {{std::floor(min.x), std::floor(min.y)}, {std::ceil(max.x), std::ceil(max.y)}};
}

// Cutting a part into more quads costs time to place them, which a large enough hidden area repays; else
// the part shrinks to the rectangle around what it still shows.
void KeepWhatPays(const Rect& area, std::vector<Rect>& parts) {
    if (parts.size() <= 1) return;
    float left = 0;
    Rect around = parts.front();
    for (const Rect& part : parts) {
        left += AreaOf(part);
        around = Joined(around, part);
    }
    if (AreaOf(area) - left >= static_cast<float>(parts.size() - 1) * leastHiddenAPart) return;
    parts.assign(1, around);
}

}  // namespace

void Batcher::Begin(Vec2 displaySize) {
    display = {{}, displaySize};
    columns = static_cast<int>(std::ceil(displaySize.x / cellSide));
    rows = static_cast<int>(std::ceil(displaySize.y / cellSide));
    shapes.clear();
    boxes.clear();
    pieces.clear();
    slotCount = 0;
}

void Batcher::Add(const Quad& quad, const Rect& clip) {
    if (quad.halfSize.x <= 0 || quad.halfSize.y <= 0) return;
    // The colours are multiplied by their alpha, so with no alpha the quad paints nothing.
    const std::uint8_t alpha = Packed(quad.color)[3];
    const std::uint8_t endAlpha = quad.fill == Vertex::Texture ? alpha : Packed(quad.endColor)[3];
    const std::uint8_t levels = std::max(alpha, endAlpha);
    if (levels == 0) return;
    const bool isRing = quad.ringWidth > 0;
    // Within this of the edge, coverage is 1 inside a filled box and 0 in the hole of a ring.
    const float certain = isRing ? quad.ringWidth + 0.5f : quad.softness * 0.5f;
    const float visible = VisibleReach(quad.softness, levels);
    const Cuts xCuts(quad.halfSize.x, quad.radius, visible, certain);
    const Cuts yCuts(quad.halfSize.y, quad.radius, visible, certain);
    const bool isUpright = quad.right.y == 0 && quad.up.x == 0;
    Rect whole = Whole(clip).Overlap(display);
    // Beyond its inked texels a picture or glyph is clear, once filtering gives them too little weight to
    // show.
    Rect inked{{-huge, -huge}, {huge, huge}};  // along its own axes
    if (quad.fill == Vertex::Texture && !quad.inkedTexels.IsEmpty()) {
        const Vec2 texelsPerUnit = quad.texels.Size() * Vec2{0.5f / quad.halfSize.x, -0.5f / quad.halfSize.y};
        const float reach = 0.5f - unseenLevels / 255;
        const Vec2 a = (quad.inkedTexels.min - Vec2{reach, reach} - quad.texels.Centre()) *
                       Vec2{1 / texelsPerUnit.x, 1 / texelsPerUnit.y};
        const Vec2 b = (quad.inkedTexels.max + Vec2{reach, reach} - quad.texels.Centre()) *
                       Vec2{1 / texelsPerUnit.x, 1 / texelsPerUnit.y};
        inked = {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        if (isUpright) {
            // The pixels whose centres lie within it.
            const Vec2 p = quad.centre + Vec2{quad.right.x * inked.min.x, quad.up.y * inked.min.y};
            const Vec2 q = quad.centre + Vec2{quad.right.x * inked.max.x, quad.up.y * inked.max.y};
            whole =
                whole.Overlap({{std::floor(std::min(p.x, q.x) + 0.5f), std::floor(std::min(p.y, q.y) + 0.5f)},
                               {std::ceil(std::max(p.x, q.x) - 0.5f), std::ceil(std::max(p.y, q.y) - 0.5f)}});
        }
    }
    if (whole.IsEmpty()) return;
    const int shape = static_cast<int>(shapes.size());
    shapes.push_back({quad, whole, isUpright});
    boxes.push_back({KeyOf(quad, whole), ReachOf(quad).Overlap(whole)});

    const bool isOpaque = quad.fill != Vertex::Texture && alpha == 255 && endAlpha == 255;
    const Pass inside = isOpaque ? Pass::Opaque : Pass::Plain;
    // Where an opaque picture's texels are opaque, it hides what was drawn before it, within the part of its
    // box that the distance field leaves whole.
    const bool isOpaquePicture =
        isUpright && quad.fill == Vertex::Texture && !isRing && alpha == 255 && !quad.opaqueTexels.IsEmpty();
    const auto hideUnderPicture = [&](const Rect& certain) {
        // The inverse of the texel at a pixel, as the vertices give it; y runs down the texture and up the
        // box.
        const Vec2 pixelsPerTexel{
            2 * quad.halfSize.x / quad.texels.Size().x * (quad.right.x < 0 ? -1.0f : 1.0f),
            -2 * quad.halfSize.y / quad.texels.Size().y * (quad.up.y < 0 ? -1.0f : 1.0f)};
        const Vec2 a = quad.centre + (quad.opaqueTexels.min - quad.texels.Centre()) * pixelsPerTexel;
        const Vec2 b = quad.centre + (quad.opaqueTexels.max - quad.texels.Centre()) * pixelsPerTexel;
        const Rect core{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
        const Rect hidden = core.Overlap(certain).Overlap(whole);
        if (!hidden.IsEmpty()) pieces.push_back({shape, Pass::Opaque, hidden, hidden, false, true});
    };
    // A square box on whole pixels whose edge is no wider than a pixel, as a glyph is, is certain throughout.
    const Rect box{quad.centre - quad.halfSize, quad.centre + quad.halfSize};
    const auto isWhole = [](Vec2 v) { return v == Vec2{std::floor(v.x), std::floor(v.y)}; };
    if (isUpright && quad.radius == 0 && !isRing && quad.softness <= 1 && isWhole(box.min) &&
        isWhole(box.max)) {
        if (isOpaquePicture) hideUnderPicture(box);
        const Rect kept = box.Overlap(whole);
        if (!kept.IsEmpty()) pieces.push_back({shape, inside, kept, kept, false});
        return;
    }

    const std::array<float, 6> x = isUpright ? OnPixels(quad.centre.x, xCuts) : Exactly(xCuts);
    const std::array<float, 6> y = isUpright ? OnPixels(quad.centre.y, yCuts) : Exactly(yCuts);
    if (isOpaquePicture) {
        hideUnderPicture({{x[2], y[1]}, {x[3], y[4]}});
        hideUnderPicture({{x[1], y[2]}, {x[4], y[3]}});
    }
    const auto add = [&](Pass pass, int left, int top, int right, int bottom) {
        const Rect area{{x[left], y[top]}, {x[right], y[bottom]}};
        if (isUpright) {
            const Rect kept = area.Overlap(whole);
            if (!kept.IsEmpty()) pieces.push_back({shape, pass, kept, kept, false});
            return;
        }
        const Rect shown = area.Overlap(inked);
        if (shown.IsEmpty()) return;
        Rect bounds{{huge, huge}, {-huge, -huge}};
        for (const Vec2 corner :
             {shown.min, shown.max, Vec2{shown.min.x, shown.max.y}, Vec2{shown.max.x, shown.min.y}}) {
            const Vec2 p = quad.centre + quad.right * corner.x + quad.up * corner.y;
            bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                      {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
        }
        if (!bounds.Overlap(whole).IsEmpty())
            pieces.push_back({shape, pass, shown, bounds, !Encloses(whole, bounds)});
    };
    // The rim: the sides, whole when the corners are square, and else the corners apart.
    const bool isSquare = x[1] == x[2] && y[1] == y[2];
    // A large round corner is cut into strips, which keep the costly shading near its arc.
    const bool hasStairs = isUpright && !isSquare && quad.radius >= smallestStairs && quad.radius > certain;
    const auto eachCorner = [&](const auto& visit) {
        for (const auto& [xIndex, yIndex] : {std::pair{0, 0}, {3, 0}, {0, 3}, {3, 3}}) {
            const float xOut = xIndex == 0 ? -1 : 1, yOut = yIndex == 0 ? -1 : 1;
            const Vec2 circle = quad.centre + Vec2{xOut * xCuts.corner, yOut * yCuts.corner};
            visit(Side{x[xIndex], x[xIndex + 2], circle.x, xOut},
                  Side{y[yIndex], y[yIndex + 2], circle.y, yOut});
        }
    };
    const float inner = quad.radius - certain, outer = quad.radius + visible;
    if (hasStairs && isOpaque && !isRing) {
        // The square inside each corner's arc is opaque too, and hides what was drawn before the box.
        eachCorner([&](const Side& xSide, const Side& ySide) {
            const float side = inner / std::sqrt(2.0f);
            const auto span = [&](const Side& axis) {
                const float far = axis.centre + axis.out * side;
                return std::pair{std::ceil(std::min(axis.centre, far) - 0.5f),
                                 std::floor(std::max(axis.centre, far) + 0.5f)};
            };
            const auto [left, right] = span(xSide);
            const auto [top, bottom] = span(ySide);
            const Rect square = Rect{{left, top}, {right, bottom}}.Overlap(whole);
            if (!square.IsEmpty()) pieces.push_back({shape, Pass::Opaque, square, square, false, true});
        });
    }
    stairs.clear();
    if (hasStairs) {
        const auto keep = [&](Pass pass, const Rect& area) {
            const Rect kept = area.Overlap(whole);
            if (kept.IsEmpty()) return;
            if (pass == Pass::Edged) {
                pieces.push_back({shape, pass, kept, kept, false});
            } else if (!isRing) {
                stairs.push_back(kept);
            }
        };
        eachCorner([&](const Side& xSide, const Side& ySide) {
            Stairs(xSide, ySide, false, inner, outer, keep);
            Stairs(ySide, xSide, true, inner, outer, keep);
        });
    }
    if (isSquare) {
        add(Pass::Edged, 0, 0, 5, 1);
        add(Pass::Edged, 0, 4, 5, 5);
        add(Pass::Edged, 0, 1, 1, 4);
        add(Pass::Edged, 4, 1, 5, 4);
    } else {
        add(Pass::Edged, 2, 0, 3, 1);
        add(Pass::Edged, 2, 4, 3, 5);
        add(Pass::Edged, 0, 2, 1, 3);
        add(Pass::Edged, 4, 2, 5, 3);
        if (!hasStairs) {
            add(Pass::Edged, 0, 0, 2, 2);
            add(Pass::Edged, 3, 0, 5, 2);
            add(Pass::Edged, 0, 3, 2, 5);
            add(Pass::Edged, 3, 3, 5, 5);
        }
    }
    if (isRing) return;
    for (const Rect& stair : stairs) pieces.push_back({shape, inside, stair, stair, false});
    add(inside, 2, 1, 3, 4);
    add(inside, 1, 2, 2, 3);
    add(inside, 3, 2, 4, 3);
}

// Walks back from the last piece, cutting each around the opaque ones that come after it.
void Batcher::Hide() {
    shown.clear();
    coverage.Reset(display.Size());
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (piece->onlyHides) {
            coverage.Cover(piece->area);
            continue;
        }
        const bool isUpright = shapes[piece->shape].isUpright;
        // A small part is drawn whole unless it is hidden whole. What is hidden whole covers nothing more.
        if (!isUpright || AreaOf(piece->area) < smallestCut) {
            if (coverage.Covers(piece->bounds)) continue;
            shown.push_back(*piece);
        } else {
            if (!coverage.Uncovered(piece->area, parts, mostCuts)) parts.assign(1, piece->area);
            if (parts.empty()) continue;
            KeepWhatPays(piece->area, parts);
            for (const Rect& part : parts) {
                Piece kept = *piece;
                kept.area = kept.bounds = part;
                shown.push_back(kept);
            }
        }
        if (piece->pass == Pass::Opaque && isUpright) coverage.Cover(piece->area);
    }
    std::reverse(shown.begin(), shown.end());
}

void Batcher::Finish(DrawList& list) {
    Hide();
    // The parts of one shape do not overlap, so each kind of them may go wherever that kind is drawn.
    for (auto first = shown.begin(); first != shown.end();) {
        const auto end =
            std::find_if(first, shown.end(), [&](const Piece& p) { return p.shape != first->shape; });
        std::array<std::span<const Piece>, 2> runs;
        std::array<int, 2> targets{};
        int runCount = 0;
        for (auto run = first; run != end && runCount < 2;) {
            const auto runEnd = std::find_if(run, end, [&](const Piece& p) { return p.pass != run->pass; });
            runs[runCount] = std::span<const Piece>(&*run, static_cast<std::size_t>(runEnd - run));
            targets[runCount] = SlotFor(runs[runCount]);
            ++runCount;
            run = runEnd;
        }
        for (int i = 0; i < runCount; ++i) Place(runs[i], targets[i]);
        first = end;
    }

    list.vertices.clear();
    list.batches.clear();
    std::swap(list.boxes, boxes);
    for (int i = 0; i < slotCount; ++i) {
        const Slot& slot = slots[i];
        const int quadCount = static_cast<int>(slot.vertices.size() / 4);
        list.batches.push_back({slot.clip, static_cast<int>(list.vertices.size() / 4), quadCount, slot.pass});
        list.vertices.insert(list.vertices.end(), slot.vertices.begin(), slot.vertices.end());
    }
}

// The latest batch of their kind that the pieces may join: none after it may overlap them. -1 for a new one.
int Batcher::SlotFor(std::span<const Piece> run) const {
    const Rect& clip = shapes[run.front().shape].clip;
    float area = 0;
    Rect extent = run.front().bounds;
    for (const Piece& piece : run) {
        area += AreaOf(piece.bounds);
        extent = Joined(extent, piece.bounds);
    }
    const Pass pass = run.front().pass;
    const bool isPromoted = area < largestPromoted;
    for (int i = slotCount - 1; i >= std::max(0, slotCount - batchesLookedBack); --i) {
        const Slot& slot = slots[i];
        bool fits = (slot.pass == pass || (isPromoted && slot.pass > pass)) &&
                    slot.vertices.size() / 4 + run.size() <= std::size_t{DrawList::maxQuadsPerBatch};
        for (const Piece& piece : run) {
            fits = fits && (piece.needsClip ? slot.clip == clip : Encloses(slot.clip, piece.bounds));
        }
        if (fits) return i;
        if (!slot.extent.Overlap(extent).IsEmpty() &&
            std::any_of(run.begin(), run.end(),
                        [&](const Piece& piece) { return Touches(slot, piece.bounds); }))
            return -1;
    }
    return -1;
}

void Batcher::Place(std::span<const Piece> run, int slotIndex) {
    if (run.empty()) return;
    const Shape& shape = shapes[run.front().shape];
    if (slotIndex < 0) {
        if (slotCount == static_cast<int>(slots.size())) slots.emplace_back();
        Slot& fresh = slots[slotIndex = slotCount++];
        const bool needsClip =
            std::any_of(run.begin(), run.end(), [](const Piece& p) { return p.needsClip; });
        fresh.pass = run.front().pass;
        fresh.clip = needsClip ? shape.clip : display;
        fresh.vertices.clear();
        fresh.cells.assign(static_cast<std::size_t>(columns * rows), {});
    }
    Slot& slot = slots[slotIndex];

    const Quad& quad = shape.quad;
    const Vec2 texelsPerPixel = quad.texels.Size() * Vec2{0.5f / quad.halfSize.x, -0.5f / quad.halfSize.y};
    const Vertex::Rgba color = Packed(quad.color);
    const Vertex::Rgba endColor = quad.fill == Vertex::Texture ? color : Packed(quad.endColor);
    // An upright quad's axes lie along the display's, one way or the other.
    const Vec2 flip{quad.right.x < 0 ? -1.0f : 1.0f, quad.up.y < 0 ? -1.0f : 1.0f};
    for (const Piece& piece : run) {
        Mark(slot, piece.bounds);
        const Rect& a = piece.area;
        for (const Vec2 corner : {a.min, Vec2{a.max.x, a.min.y}, Vec2{a.min.x, a.max.y}, a.max}) {
            const Vec2 local = shape.isUpright ? (corner - quad.centre) * flip : corner;
            slot.vertices.push_back({.position = shape.isUpright
                                                     ? corner
                                                     : quad.centre + quad.right * local.x + quad.up * local.y,
                                     .local = local,
                                     .texel = quad.texels.Centre() + local * texelsPerPixel,
                                     .halfSize = quad.halfSize,
                                     .radius = quad.radius,
                                     .ringWidth = quad.ringWidth,
                                     .softness = quad.softness,
                                     .fill = static_cast<float>(quad.fill),
                                     .color = color,
                                     .endColor = endColor});
        }
    }
}

namespace {

// The cells that a rectangle overlaps, as first and last column and row.
std::array<int, 4> CellsOf(const Rect& bounds, int columns, int rows) {
    // Clamped first, so that truncating rounds down.
    const auto first = [](float pixels, int count) {
        return static_cast<int>(std::clamp(pixels / cellSide, 0.0f, static_cast<float>(count - 1)));
    };
    // The cell of the last pixel before `pixels`.
    const auto last = [](float pixels, int count) {
        const float cell = std::clamp(pixels / cellSide, 0.0f, static_cast<float>(count));
        const int below = static_cast<int>(cell);
        return std::max(0, std::min(count, static_cast<float>(below) < cell ? below + 1 : below) - 1);
    };
    return {first(bounds.min.x, columns), last(bounds.max.x, columns), first(bounds.min.y, rows),
            last(bounds.max.y, rows)};
}

Rect CellAt(int column, int row) {
    const Vec2 min{static_cast<float>(column) * cellSide, static_cast<float>(row) * cellSide};
    return {min, min + Vec2{cellSide, cellSide}};
}

}  // namespace

bool Batcher::Touches(const Slot& slot, const Rect& bounds) const {
    if (slot.extent.Overlap(bounds).IsEmpty()) return false;
    const auto [left, right, top, bottom] = CellsOf(bounds, columns, rows);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            for (const Rect& covered : slot.cells[row * columns + column]) {
                if (!covered.Overlap(bounds).IsEmpty()) return true;
            }
        }
    }
    return false;
}

void Batcher::Mark(Slot& slot, const Rect& bounds) const {
    slot.extent = slot.vertices.empty() ? bounds : Joined(slot.extent, bounds);
    const auto [left, right, top, bottom] = CellsOf(bounds, columns, rows);
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const Rect part = bounds.Overlap(CellAt(column, row));
            if (part.IsEmpty()) continue;
            // Two rectangles a cell tell an L apart from a box. With a third, the two whose joining grows
            // the covered area the least are joined.
            std::array<Rect, 2>& covered = slot.cells[row * columns + column];
            if (covered[1].IsEmpty()) {
                covered[covered[0].IsEmpty() ? 0 : 1] = part;
                continue;
            }
            // Of the pixels that joining two adds, roughly: an overlap of the two is counted as added.
            const auto growth = [](const Rect& a, const Rect& b) {
                return AreaOf(Joined(a, b)) - AreaOf(a) - AreaOf(b);
            };
            const float growths[] = {growth(covered[0], part), growth(covered[1], part),
                                     growth(covered[0], covered[1])};
            const auto least = std::min_element(std::begin(growths), std::end(growths)) - std::begin(growths);
            if (least == 2) {
                covered = {Joined(covered[0], covered[1]), part};
            } else {
                covered[least] = Joined(covered[least], part);
            }
        }
    }
}
