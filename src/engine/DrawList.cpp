/*
 * Measures how much a draw list fills by exact geometry instead of counting pixels. ShadedArea
 * cuts each quad by the four sides of its visible area, one after another, and adds up what is
 * left. Quads that overlap count each time, so two that both fill the display give 2.
 */
#include "engine/DrawList.h"

#include <array>

namespace {

// At most the four corners of a quad and one more for each side of the rectangle that cuts it.
struct Polygon {
    std::array<Vec2, 8> points;
    int count = 0;
};

// Keeps the part on the side of a line where `inside` is not negative.
template <typename Side>
Polygon Cut(const Polygon& polygon, Side inside) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 a = polygon.points[i], b = polygon.points[(i + 1) % polygon.count];
        const float da = inside(a), db = inside(b);
        if (da >= 0) kept.points[kept.count++] = a;
        // A side that crosses the line adds the crossing point: with da = 3 and db = -1 it lies
        // 3/4 of the way from a to b.
        if ((da < 0) != (db < 0)) kept.points[kept.count++] = a + (b - a) * (da / (da - db));
    }
    return kept;
}

double AreaOf(const Polygon& polygon) {
    double twice = 0;
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 a = polygon.points[i], b = polygon.points[(i + 1) % polygon.count];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The sum's sign depends on which way round the corners go, so mirrored quads need the
    // absolute value.
    return std::abs(twice) / 2;
}

}  // namespace

double DrawList::ShadedArea(Vec2 displaySize, const Rect& within) const {
    double pixels = 0;
    for (const Batch& batch : batches) {
        const Rect area = batch.clip.Overlap({{}, displaySize}).Overlap(within);
        if (area.IsEmpty()) continue;
        for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            Polygon polygon;
            // This order walks round the outline; the stored order would make it cross itself.
            for (const int corner : {0, 1, 3, 2})
                polygon.points[polygon.count++] = vertices[4 * quad + corner].position;
            polygon = Cut(polygon, [&](Vec2 p) { return p.x - area.min.x; });
            polygon = Cut(polygon, [&](Vec2 p) { return area.max.x - p.x; });
            polygon = Cut(polygon, [&](Vec2 p) { return p.y - area.min.y; });
            polygon = Cut(polygon, [&](Vec2 p) { return area.max.y - p.y; });
            pixels += AreaOf(polygon);
        }
    }
    return pixels / (static_cast<double>(displaySize.x) * displaySize.y);
}
