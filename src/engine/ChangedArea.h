// Tells which part of the display a draw list changes, from the boxes of the list drawn before it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/DrawList.h"

// A box counts as unchanged when the last list held the same one, painted in the same order among the others.
class ChangedArea {
public:
    // As a few rectangles on whole pixels, none when the list looks as the last one did. A first list changes
    // it all. They hold until the next call.
    std::span<const Rect> Of(const DrawList& list, Vec2 displaySize);
    // The next list is taken as all new.
    void Forget() { isKnown = false; }

private:
    void Note(const Rect& bounds);

    struct Quad {
        std::uint64_t key;  // of what the box draws, and how many the same came before it
        int order;
        Rect bounds;
    };

    std::vector<Quad> last;  // by key
    std::vector<Quad> now;
    // A box of both lists, by its place in each.
    struct Kept {
        int order, lastOrder;
        Rect bounds;
    };

    std::vector<Kept> kept;
    std::vector<Rect> changed;
    Vec2 lastDisplaySize;
    bool isKnown = false;
};
