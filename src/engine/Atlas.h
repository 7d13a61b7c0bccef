// Packs the glyphs and pictures in use into one texture, so that a screen takes next to no draw calls.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Picture.h"

class Atlas {
public:
    struct Entry {
        Rect texels;  // empty when there was no room
        Vec2 offset;  // of a glyph from its pen
        Rect opaque;  // of a picture, texels whose filtered colour is surely opaque; may be empty
        Rect inked;   // around the texels that are not clear; empty when all are
    };
    // Pixels that the texture does not have yet.
    struct Upload {
        int x;
        int y;
        Image image;
    };

    // Glyphs come in steps of a half pixel in size and a quarter pixel in position.
    static constexpr int sizeSteps = 2;
    static constexpr int shiftSteps = 4;

    Entry GlyphAt(int glyphIndex, int sizeInSteps, int shiftInSteps);
    // The smallest version of the picture that is at least `pixelWidth` wide.
    Entry PictureAt(const Picture& picture, float pixelWidth);

    int Side() const { return side; }
    // Something found no room since the last Clear.
    bool IsFull() const { return isFull; }
    void Clear();
    // Counts the clears. In between, what is stored stays where it is and new pixels go where none were.
    std::uint64_t Clears() const { return clears; }
    // Clears and doubles the side; false at the largest size that every device takes.
    bool Grow();

    std::vector<Upload> TakeUploads();

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    // Where the image lies, and around its texels that are not clear.
    std::pair<Rect, Rect> Store(const Image& image);
    Shelf* ShelfFor(int width, int height);

    int side = 2048;
    bool isFull = false;
    std::uint64_t clears = 0;
    std::vector<Shelf> shelves;
    std::unordered_map<std::uint64_t, Entry> glyphs;
    std::unordered_map<std::uint64_t, Entry> pictures;
    std::vector<Upload> uploads;
};
