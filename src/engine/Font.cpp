/*
 * Loads the typeface through stb_truetype on first use and gives the measures and pictures of its
 * glyphs. Both functions reach the font through Info, which holds the one loaded face. GlyphOf
 * remembers its answers, while Rasterise draws anew on each call.
 */
#include "engine/Font.h"

#include <fmt/core.h>
#include <stb/stb_truetype.h>

#include <stdexcept>
#include <unordered_map>

#include "base/Log.h"
#include "platform/Resources.h"

namespace Font {
namespace {

constexpr const char* fontPath = "Font/Game.ttf";

struct Face {
    Face() : bytes(Resources::Read(fontPath).value_or("")) {
        if (bytes.empty() ||
            !stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0)) {
            throw std::runtime_error(fmt::format("Font:「{}」を読み込めません", fontPath));
        }
    }

    // The font info points into these bytes instead of copying them, so they must live and stay in
    // place as long as it does.
    std::string bytes;
    stbtt_fontinfo info{};
};

const stbtt_fontinfo* Info() {
    // If loading throws, the static stays unmade and the next call tries again.
    static const Face face;
    return &face.info;
}

}  // namespace

Glyph GlyphOf(char32_t character) {
    static std::unordered_map<char32_t, Glyph> known;
    if (const auto found = known.find(character); found != known.end()) return found->second;

    const int index = stbtt_FindGlyphIndex(Info(), static_cast<int>(character));
    // Index 0 is the missing glyph. It is remembered below like the others, which keeps the
    // warning from repeating.
    if (index == 0)
        Log::Warning(fmt::format("Font:「U+{:04X}」の字形がありません", std::uint32_t{character}));
    int advance = 0;
    stbtt_GetGlyphHMetrics(Info(), index, &advance, nullptr);
    // Scaled for a font size of 1 pixel, so callers multiply by their own size.
    return known[character] = {index,
                               static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(Info(), 1)};
}

Bitmap Rasterise(int glyphIndex, float pixelSize, float shift) {
    const float scale = stbtt_ScaleForMappingEmToPixels(Info(), pixelSize);
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(Info(), glyphIndex, scale, scale, shift, 0, &left, &top, &right, &bottom);

    // A clear pixel all round keeps the edge smooth when the text is turned.
    Image image{right - left + 2, bottom - top + 2};
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(image.width) * image.height);
    // Starts one row and one column in, with the full image width as the stride, so the border
    // stays clear. A blank glyph still has 2 by 2 pixels, so its start, index 3, exists.
    stbtt_MakeGlyphBitmapSubpixel(Info(), &coverage[image.width + 1], right - left, bottom - top, image.width,
                                  scale, scale, shift, 0, glyphIndex);
    image.rgba.resize(4 * coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) std::fill_n(&image.rgba[4 * i], 4, coverage[i]);
    // One less each way, to make up for the clear border.
    return {std::move(image), {static_cast<float>(left - 1), static_cast<float>(top - 1)}};
}

}  // namespace Font
