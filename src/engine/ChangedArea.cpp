#include "engine/ChangedArea.h"

#include <algorithm>

namespace {

// The empty rectangle joins nothing.
Rect Joined(const Rect& a, const Rect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

// Changes far apart are drawn again apart, up to this many; each costs a pass over the draw list.
constexpr std::size_t mostRectangles = 4;
constexpr float passInPixels = 64 * 64;

}  // namespace

// Joins the rectangle that grows the least, unless one of its own costs less.
void ChangedArea::Note(const Rect& bounds) {
    if (bounds.IsEmpty()) return;
    Rect* best = nullptr;
    float leastGrowth = changed.size() < mostRectangles ? AreaOf(bounds) + passInPixels : 1e30f;
    for (Rect& rect : changed) {
        const float growth = AreaOf(Joined(rect, bounds)) - AreaOf(rect);
        if (growth < leastGrowth) {
            leastGrowth = growth;
            best = &rect;
        }
    }
    if (best) {
        *best = Joined(*best, bounds);
    } else {
        changed.push_back(bounds);
    }
}

std::span<const Rect> ChangedArea::Of(const DrawList& list, Vec2 displaySize) {
    const Rect display{{}, displaySize};
    now.clear();
    for (const DrawList::Box& box : list.boxes)
        now.push_back({box.key, static_cast<int>(now.size()), box.bounds.Overlap(display)});
    // The same box twice is told apart by how many came before it.
    const auto byKey = [](const Quad& a, const Quad& b) {
        return a.key < b.key || (a.key == b.key && a.order < b.order);
    };
    std::sort(now.begin(), now.end(), byKey);
    std::uint64_t previous = 0, same = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const std::uint64_t key = now[i].key;
        same = i > 0 && key == previous ? same + 1 : 0;
        previous = key;
        now[i].key = key + same * 0x9e3779b97f4a7c15ull;
    }
    std::sort(now.begin(), now.end(), byKey);

    const bool isWhole = !isKnown || displaySize != lastDisplaySize;
    changed.clear();
    kept.clear();
    for (auto old = last.begin(), fresh = now.begin();
         !isWhole && (old != last.end() || fresh != now.end());) {
        if (fresh == now.end() || (old != last.end() && old->key < fresh->key)) {
            Note((old++)->bounds);
        } else if (old == last.end() || fresh->key < old->key) {
            Note((fresh++)->bounds);
        } else {
            kept.push_back({fresh->order, old->order, fresh->bounds});
            ++old, ++fresh;
        }
    }
    // A box painted before one that it was painted after may now show where they overlap.
    std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.order < b.order; });
    int latest = -1;
    for (const Kept& box : kept) {
        if (box.lastOrder < latest) Note(box.bounds);
        latest = std::max(latest, box.lastOrder);
    }

    std::swap(last, now);
    lastDisplaySize = displaySize;
    isKnown = true;
    if (isWhole) changed.assign(1, display);
    return changed;
}
