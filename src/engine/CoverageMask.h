// The pixels of the display that something opaque already covers, filled from the top of a frame down, so
// that what lies beneath can be cut away however many pieces together hide it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Geometry.h"

class CoverageMask {
public:
    void Reset(Vec2 displaySize);
    // Covers the pixels that lie wholly within `rect`.
    void Cover(const Rect& rect);
    // Every pixel that `rect` touches on the display is covered.
    bool Covers(const Rect& rect) const;
    // The pixels that `rect` touches on the display and that are not covered, as rectangles that do not
    // overlap, each row's runs joined with the same runs of the rows below; within `rect`. False, and `parts`
    // cut short, when that takes more than `most` rectangles.
    bool Uncovered(const Rect& rect, std::vector<Rect>& parts, int most);

private:
    struct Span {
        int from, to;  // pixels [from, to) of a row
    };
    struct Open {
        Span span;
        int top;
    };

    // The pixel columns [from, to) and rows [top, bottom) on the display that a rectangle touches.
    struct Pixels {
        int from, to, top, bottom;
        bool IsEmpty() const { return from >= to || top >= bottom; }
    };
    Pixels Touched(const Rect& rect) const;
    // The words of a row that a span of pixels takes, and its bits of the first and of the last; both masks
    // apply when those are one word.
    struct Words {
        int first, last;
        std::uint64_t firstMask, lastMask;
    };
    static Words WordsOf(Span span);

    std::uint64_t* Row(int y) { return &bits[static_cast<std::size_t>(y) * wordsPerRow]; }
    const std::uint64_t* Row(int y) const { return &bits[static_cast<std::size_t>(y) * wordsPerRow]; }
    // The first row after `y` and before `bottom` that may differ from the one above it; else `bottom`.
    int NextChange(int y, int bottom) const;
    bool SameRows(int above, int below, const Words& words) const;
    void RunsOf(int y, Span span, std::vector<Span>& runs) const;

    int width = 0, height = 0, wordsPerRow = 0;
    std::vector<std::uint64_t> bits;  // a row after another, the lowest bit of a word leftmost
    // Rows where a covered rectangle begins or ends: only there may a row differ from the one above it.
    std::vector<std::uint64_t> changes;
    std::vector<Span> runs;
    std::vector<Open> open, stillOpen;
};
