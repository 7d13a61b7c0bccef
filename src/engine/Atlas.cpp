/*
 * Lays glyphs and pictures out on the shelves of one square texture. GlyphAt and PictureAt look an
 * entry up by its key and make its pixels on first use; Store then pads these, finds them a place
 * and queues them until TakeUploads hands them over. When there is no room, isFull is set and the
 * empty entry stays cached, so the same request keeps coming back empty until Clear or Grow drops
 * the entries along with the queue.
 */
#include "engine/Atlas.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Font.h"

namespace {

constexpr int largestSide = 4096;
constexpr float largestPicture = 1024;
// Filtering reads a little beyond an entry, so its edge pixels are repeated this far.
constexpr int padding = 2;

Image Padded(const Image& image) {
    Image padded{image.width + 2 * padding, image.height + 2 * padding};
    padded.rgba.resize(std::size_t{4} * padded.width * padded.height);
    std::uint8_t* out = padded.rgba.data();
    for (int y = 0; y < padded.height; ++y) {
        // The clamp repeats the first and last rows: with a padding of 2, an image of three rows
        // is read as 0 0 0 1 2 2 2.
        const std::uint8_t* const row =
            &image.rgba[4 * image.width * std::clamp(y - padding, 0, image.height - 1)];
        for (int i = 0; i < padding; ++i) out = std::copy_n(row, 4, out);
        out = std::copy_n(row, 4 * image.width, out);
        for (int i = 0; i < padding; ++i) out = std::copy_n(row + 4 * (image.width - 1), 4, out);
    }
    return padded;
}

// Nearly the largest rectangle of opaque texels, less its outermost ones, which filtering mixes with their
// neighbours. It is sought among whole blocks of texels, which costs a large picture a single look at each of
// its texels, and gives up at most a block's width at each side.
Rect OpaqueCore(const Image& image) {
    constexpr int block = 4;
    // Rounded down, so texels beyond the last whole block at the right and bottom are left out.
    const int columns = image.width / block, rows = image.height / block;
    // Walks down the rows of blocks, with how many opaque blocks end at this row in each column, and keeps
    // the largest rectangle that a run of such columns holds.
    std::vector<int> heights(static_cast<std::size_t>(columns) + 1, 0);
    std::vector<char> isOpaque(static_cast<std::size_t>(columns));
    std::vector<int> starts;
    int bestArea = 0;
    Rect best;
    for (int row = 0; row < rows; ++row) {
        std::fill(isOpaque.begin(), isOpaque.end(), true);
        for (int y = row * block; y < (row + 1) * block; ++y) {
            const std::uint8_t* const alpha = &image.rgba[4 * static_cast<std::size_t>(y) * image.width + 3];
            for (int x = 0; x < columns; ++x) {
                // Stops reading a block's row at the first texel that is not opaque, and skips the
                // block in the rows below.
                for (int i = 0; isOpaque[x] && i < block; ++i)
                    isOpaque[x] = alpha[4 * (x * block + i)] == 255;
            }
        }
        for (int x = 0; x < columns; ++x) heights[x] = isOpaque[x] ? heights[x] + 1 : 0;
        starts.clear();
        for (int x = 0; x <= columns; ++x) {
            // `starts` is a stack of columns of rising height. A column that is no taller ends the
            // rectangles of those before it, each reaching back to just after the column now on
            // top. Heights 2 3 1 give, at x = 2, an area of 3 for the second column and then 2 * 2
            // = 4 for the first, which wins. The extra last column keeps height 0 and so empties
            // the stack of the real ones.
            while (!starts.empty() && heights[starts.back()] >= heights[x]) {
                const int column = starts.back();
                starts.pop_back();
                const int start = starts.empty() ? 0 : starts.back() + 1;
                const int area = heights[column] * (x - start);
                if (area > bestArea) {
                    bestArea = area;
                    best = {{static_cast<float>(start * block),
                             static_cast<float>((row + 1 - heights[column]) * block)},
                            {static_cast<float>(x * block), static_cast<float>((row + 1) * block)}};
                }
            }
            starts.push_back(x);
        }
    }
    best = best.Grown(-1);
    return best.IsEmpty() ? Rect{} : best;
}

// Around the texels whose alpha is not 0, as stored; as its colour is multiplied by its alpha, the rest are
// all 0.
Rect InkedPart(const Image& image) {
    // Starts inside out, so that an image without ink ends with left >= right.
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* const row = &image.rgba[4 * static_cast<std::size_t>(y) * image.width];
        for (int x = 0; x < image.width; ++x) {
            if (row[4 * x + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (left >= right) return {};
    // Its edge is repeated into the padding, which filtering reads too.
    const auto out = [](int at, int edge, int way) {
        return static_cast<float>(at == edge ? at + way * padding : at);
    };
    return {{out(left, 0, -1), out(top, 0, -1)}, {out(right, image.width, 1), out(bottom, image.height, 1)}};
}

std::uint64_t Key(std::uint64_t id, std::uint64_t variant) {
    // Keys are distinct as long as both halves fit in 32 bits.
    return id << 32 | variant;
}

}  // namespace

Atlas::Entry Atlas::GlyphAt(int glyphIndex, int sizeInSteps, int shiftInSteps) {
    // A shift below shiftSteps keeps the variants apart: size 25 with shift 1 gives 101, and is
    // rasterised at 12.5 and 0.25. Store leaves this map alone, so the iterator stays good for
    // filling the entry in.
    const auto [entry, isNew] = glyphs.try_emplace(Key(glyphIndex, sizeInSteps * shiftSteps + shiftInSteps));
    if (isNew) {
        const Font::Bitmap bitmap = Font::Rasterise(glyphIndex, static_cast<float>(sizeInSteps) / sizeSteps,
                                                    static_cast<float>(shiftInSteps) / shiftSteps);
        const auto [texels, inked] = Store(bitmap.image);
        entry->second = {texels, bitmap.offset, {}, inked};
    }
    return entry->second;
}

Atlas::Entry Atlas::PictureAt(const Picture& picture, float pixelWidth) {
    int halvings = 0;
    // Halves while the half is still wide enough, give or take half a pixel: 1600 by 900 shown 300
    // wide goes to 800 and then 400, so two halvings. A side above largestPicture forces more,
    // even if the result is then narrower than asked for.
    for (Vec2 size = picture.PixelSize();
         size.x / 2 >= std::max(pixelWidth - 0.5f, 1.0f) || std::max(size.x, size.y) > largestPicture;
         size = size * 0.5f) {
        ++halvings;
    }
    const auto [entry, isNew] = pictures.try_emplace(Key(picture.Id(), halvings));
    if (isNew) {
        const Image pixels = picture.Pixels(halvings);
        const auto [texels, inked] = Store(pixels);
        const Rect core = OpaqueCore(pixels);
        entry->second = {
            texels,
            {},
            texels.IsEmpty() || core.IsEmpty() ? Rect{} : Rect{texels.min + core.min, texels.min + core.max},
            inked};
    }
    return entry->second;
}

std::pair<Rect, Rect> Atlas::Store(const Image& image) {
    Image padded = Padded(image);
    Shelf* const shelf = ShelfFor(padded.width, padded.height);
    if (!shelf) {
        isFull = true;
        return {};
    }
    const Rect inked = InkedPart(image);
    // The old end of the shelf is the new image's left side, padding included.
    const int x = std::exchange(shelf->used, shelf->used + padded.width);
    uploads.push_back({x, shelf->y, std::move(padded)});
    // Past the padding, so that entries describe the image itself.
    const Vec2 corner{static_cast<float>(x + padding), static_cast<float>(shelf->y + padding)};
    return {{corner, corner + Vec2{static_cast<float>(image.width), static_cast<float>(image.height)}},
            inked.IsEmpty() ? Rect{} : Rect{corner + inked.min, corner + inked.max}};
}

// The pointer is into `shelves` and holds only until another shelf is added.
Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
    constexpr int heightStep = 8;
    const int shelfHeight = (height + heightStep - 1) / heightStep * heightStep;
    for (Shelf& shelf : shelves) {
        // At most half as tall again, so that low images do not waste tall shelves: a height of 30
        // is rounded to 32 and takes shelves of 32 to 48.
        const bool isSnug = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
        if (isSnug && shelf.used + width <= side) return &shelf;
    }
    // A new shelf starts where the last one ends, which relies on `shelves` staying in order from
    // the top.
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + shelfHeight > side || width > side) return nullptr;
    return &shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

void Atlas::Clear() {
    ++clears;
    isFull = false;
    shelves.clear();
    glyphs.clear();
    pictures.clear();
    // Pixels still queued were meant for places that are now given out anew.
    uploads.clear();
}

bool Atlas::Grow() {
    // Doubling from 2048 meets this size exactly. On failure nothing is cleared.
    if (side == largestSide) return false;
    side *= 2;
    Clear();
    return true;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    // Leaves the queue empty, so an upload is handed out once.
    return std::exchange(uploads, {});
}
