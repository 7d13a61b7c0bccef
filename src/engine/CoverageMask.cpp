/*
 * Keeps one bit for each display pixel, 64 to a word, and tells what of a rectangle is still
 * uncovered. Reset comes first, since it sizes the rows; Cover then sets bits and marks in
 * `changes` the rows where the pattern may alter. Covers and Uncovered walk down a rectangle with
 * NextChange, which skips rows that must equal the one above. Covering rounds inwards and asking
 * rounds outwards, so a pixel covered only in part still counts as uncovered.
 */
#include "engine/CoverageMask.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr int wordBits = 64;
constexpr std::uint64_t allBits = ~std::uint64_t{0};

// The bits from the `from`th of a word up.
std::uint64_t BitsFrom(int from) {
    // `from` must stay below 64, since shifting a word by its full width is undefined.
    return allBits << from;
}

}  // namespace

void CoverageMask::Reset(Vec2 displaySize) {
    width = static_cast<int>(std::ceil(displaySize.x));
    height = static_cast<int>(std::ceil(displaySize.y));
    // Rounded up to whole words: a width of 100 takes 2 words, whose last 28 bits belong to no
    // pixel.
    wordsPerRow = (width + wordBits - 1) / wordBits;
    bits.assign(static_cast<std::size_t>(wordsPerRow) * height, 0);
    changes.assign(static_cast<std::size_t>(height + wordBits - 1) / wordBits, 0);
}

CoverageMask::Pixels CoverageMask::Touched(const Rect& rect) const {
    // Clamped first, so that truncating rounds down.
    const auto low = [](float value, int most) {
        return static_cast<int>(std::clamp(value, 0.0f, static_cast<float>(most)));
    };
    // Rounds up after clamping: an edge at 3.2 touches the fourth pixel and gives 4, while one at
    // 3 stays 3.
    const auto high = [](float value, int most) {
        const float clamped = std::clamp(value, 0.0f, static_cast<float>(most));
        const int below = static_cast<int>(clamped);
        return static_cast<float>(below) < clamped ? below + 1 : below;
    };
    return {low(rect.min.x, width), high(rect.max.x, width), low(rect.min.y, height),
            high(rect.max.y, height)};
}

// The span must hold at least one pixel. Pixels [60, 130) take words 0 to 2, with bits 60 to 63 of
// the first and bits 0 and 1 of the last.
CoverageMask::Words CoverageMask::WordsOf(Span span) {
    const int last = (span.to - 1) / wordBits;
    const int end = span.to - last * wordBits;
    return {span.from / wordBits, last, BitsFrom(span.from % wordBits),
            end == wordBits ? allBits : ~BitsFrom(end)};
}

void CoverageMask::Cover(const Rect& rect) {
    // The pixels held whole are those that the rectangle shrunk to whole pixels touches.
    const Pixels pixels = Touched(
        {{std::ceil(rect.min.x), std::ceil(rect.min.y)}, {std::floor(rect.max.x), std::floor(rect.max.y)}});
    // A sliver from 0.2 to 0.8 shrinks to the edges 1 and 0, which is empty, so it covers nothing.
    if (pixels.IsEmpty()) return;
    const Words words = WordsOf({pixels.from, pixels.to});
    for (int y = pixels.top; y < pixels.bottom; ++y) {
        std::uint64_t* const row = Row(y);
        // Within one word both masks must hold at once, or bits outside the span would be set.
        if (words.first == words.last) {
            row[words.first] |= words.firstMask & words.lastMask;
            continue;
        }
        row[words.first] |= words.firstMask;
        for (int word = words.first + 1; word < words.last; ++word) row[word] = allBits;
        row[words.last] |= words.lastMask;
    }
    // The top row may differ from the one above it, and the row just past the rectangle from its
    // last one. At the display's lower edge there is no such row.
    for (const int y : {pixels.top, pixels.bottom}) {
        if (y < height) changes[y / wordBits] |= std::uint64_t{1} << (y % wordBits);
    }
}

// Looks at 64 rows at a time. With marks at 9 and 70 and a bottom of 80, row 5 leads to 9, then to
// 70, then to 80.
int CoverageMask::NextChange(int y, int bottom) const {
    for (int from = y + 1; from < bottom;) {
        const int word = from / wordBits;
        const std::uint64_t later = changes[word] & BitsFrom(from % wordBits);
        // The mark found may lie in the same word but past the rectangle, hence the bound.
        if (later != 0) return std::min(word * wordBits + std::countr_zero(later), bottom);
        from = (word + 1) * wordBits;
    }
    return bottom;
}

bool CoverageMask::Covers(const Rect& rect) const {
    const Pixels pixels = Touched(rect);
    // What lies off the display cannot be seen, so it counts as covered.
    if (pixels.IsEmpty()) return true;
    const Words words = WordsOf({pixels.from, pixels.to});
    // One row stands for all the rows down to the next mark.
    for (int y = pixels.top; y < pixels.bottom; y = NextChange(y, pixels.bottom)) {
        const std::uint64_t* const row = Row(y);
        if (words.first == words.last) {
            const std::uint64_t mask = words.firstMask & words.lastMask;
            if ((row[words.first] & mask) != mask) return false;
            continue;
        }
        if ((row[words.first] & words.firstMask) != words.firstMask) return false;
        for (int word = words.first + 1; word < words.last; ++word) {
            if (row[word] != allBits) return false;
        }
        if ((row[words.last] & words.lastMask) != words.lastMask) return false;
    }
    return true;
}

// A mark holds for a whole row, though the rectangle behind it may lie in other columns. This
// compares just the span's own columns; the exclusive or leaves the bits that differ.
bool CoverageMask::SameRows(int above, int below, const Words& words) const {
    const std::uint64_t *const a = Row(above), *const b = Row(below);
    if (words.first == words.last)
        return ((a[words.first] ^ b[words.first]) & words.firstMask & words.lastMask) == 0;
    if (((a[words.first] ^ b[words.first]) & words.firstMask) != 0) return false;
    if (((a[words.last] ^ b[words.last]) & words.lastMask) != 0) return false;
    return std::equal(a + words.first + 1, a + words.last, b + words.first + 1);
}

// Looks in turn for the next clear bit and the next set one. In the span [0, 8) with pixels 2 and
// 3 covered it finds [0, 2) and [4, 8).
void CoverageMask::RunsOf(int y, Span span, std::vector<Span>& found) const {
    found.clear();
    const std::uint64_t* const row = Row(y);
    // The first pixel at or after `x`, before the end of the span, whose bit is `covered`.
    const auto next = [&](int x, bool covered) {
        while (x < span.to) {
            const int word = x / wordBits;
            // Inverting the word turns a search for a clear bit into one for a set bit.
            const std::uint64_t looked = (covered ? row[word] : ~row[word]) & BitsFrom(x % wordBits);
            if (looked != 0) return std::min(word * wordBits + std::countr_zero(looked), span.to);
            x = (word + 1) * wordBits;
        }
        return span.to;
    };
    for (int x = next(span.from, false); x < span.to;) {
        const int end = next(x, true);
        found.push_back({x, end});
        x = next(end, false);
    }
}

// Sweeps downwards with `open` holding the rectangles whose bottom is not yet known, and closes
// each at the row where its run changes.
bool CoverageMask::Uncovered(const Rect& rect, std::vector<Rect>& parts, int most) {
    parts.clear();
    const Pixels pixels = Touched(rect);
    if (pixels.IsEmpty()) return true;
    const Span span{pixels.from, pixels.to};
    const Words words = WordsOf(span);
    const auto add = [&](Span columns, int top, int bottom) {
        // The pixels were rounded outwards, so each part is cut back to the fractional edges of
        // `rect`.
        const Rect part = Rect{{static_cast<float>(columns.from), static_cast<float>(top)},
                               {static_cast<float>(columns.to), static_cast<float>(bottom)}}
                              .Overlap(rect);
        if (!part.IsEmpty()) parts.push_back(part);
        // Counted after adding, so on failure `parts` holds one more than `most`.
        return static_cast<int>(parts.size()) <= most;
    };
    open.clear();
    for (int y = pixels.top; y < pixels.bottom; y = NextChange(y, pixels.bottom)) {
        if (y > pixels.top && SameRows(y - 1, y, words)) continue;
        RunsOf(y, span, runs);
        // Both lists run from left to right: a rectangle goes on where the same run goes on.
        stillOpen.clear();
        std::size_t i = 0, j = 0;
        while (i < open.size() || j < runs.size()) {
            // No run of this row starts where this open one does, so its rectangle ended just
            // above.
            if (j == runs.size() || (i < open.size() && open[i].span.from < runs[j].from)) {
                if (!add(open[i].span, open[i].top, y)) return false;
                ++i;
            } else if (i == open.size() || runs[j].from < open[i].span.from) {
                stillOpen.push_back({runs[j++], y});
            } else if (open[i].span.to == runs[j].to) {
                stillOpen.push_back(open[i++]);
                ++j;
            } else {
                // The same start with another end: [0, 8) above [0, 4) closes the first and opens
                // the second from this row.
                if (!add(open[i].span, open[i].top, y)) return false;
                ++i;
                stillOpen.push_back({runs[j++], y});
            }
        }
        std::swap(open, stillOpen);
    }
    // What is still open reaches the bottom of the rectangle.
    for (const Open& rectangle : open) {
        if (!add(rectangle.span, rectangle.top, pixels.bottom)) return false;
    }
    return true;
}
