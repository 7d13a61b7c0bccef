// The game's one typeface. Measures are in font sizes.
#pragma once

#include "base/Geometry.h"
#include "platform/Image.h"

namespace Font {

// The middle of capitals and kana lies this far above the baseline.
inline constexpr float middle = 0.38f;

struct Glyph {
    int index = 0;
    float advance = 0;
};

struct Bitmap {
    Image image;  // white, with alpha multiplied in
    Vec2 offset;  // of its top left corner from the pen, in pixels, y down
};

// A character that the font lacks is logged once and shows as the font's empty box.
Glyph GlyphOf(char32_t character);

// `shift` moves the pen right by a fraction of a pixel.
Bitmap Rasterise(int glyphIndex, float pixelSize, float shift);

}  // namespace Font
