/*
 * Turns a styled string into placed glyphs in three passes: ReadLetters decodes it into characters
 * with their glyphs and colours, Fit breaks them into lines and settles the font size, and Of
 * walks the lines with a pen. Advances, indents and extents are counted in font sizes until Fit
 * has chosen one, and are multiplied by it to give layout units. A Line is a view into the vector
 * of letters, so that vector has to outlive the lines.
 */
#include "engine/TextLayout.h"

#include <utf8cpp/utf8.h>

#include <span>

#include "engine/Font.h"

namespace {

struct Letter {
    char32_t character;
    Font::Glyph glyph;
    Color color;
};

using Line = std::span<const Letter>;

// In font sizes.
constexpr float iconSide = 1.25f, iconGap = 0.4f;

float IndentOf(const TextStyle& style) {
    return style.icon ? iconSide + iconGap : 0;
}

// Takes a colour tag off the front of `text`, if there is one, and applies it to the stack of colours.
bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    constexpr std::string_view opening = "<color=", closing = "</color>";
    // The bottom colour is the style's own ink and is never popped. A closing tag without an
    // opening one is therefore not taken and is set as ordinary text.
    if (text.starts_with(closing) && colors.size() > 1) {
        colors.pop_back();
        text.remove_prefix(closing.size());
        return true;
    }
    if (!text.starts_with(opening)) return false;
    const std::size_t end = text.find('>');
    // Without a '>' the count is huge and substr stops at the end of the text; the test below
    // refuses that case before `end` is used to cut.
    const auto color = Color::Parse(text.substr(opening.size(), end - opening.size()));
    if (end == std::string_view::npos || !color) return false;
    colors.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

std::vector<Letter> ReadLetters(const std::string& text, const TextStyle& style) {
    std::string valid;
    // The unchecked decoder below does not look for broken sequences or the end of the text, so
    // the bytes must be made valid first.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), U'?');
    std::vector<Letter> letters;
    std::vector<Color> colors{style.ink};
    for (std::string_view rest = valid; !rest.empty();) {
        if (style.isRich && TakeTag(rest, colors)) continue;
        const char* next = rest.data();
        const char32_t character = utf8::unchecked::next(next);
        rest.remove_prefix(next - rest.data());
        // Control characters get an empty glyph instead of a look-up in the font. A newline stays
        // among the letters because BreakLines needs to see it.
        letters.push_back(
            {character, character < U' ' ? Font::Glyph{} : Font::GlyphOf(character), colors.back()});
    }
    return letters;
}

float WidthOf(Line line) {
    float width = 0;
    for (const Letter& letter : line) width += letter.glyph.advance;
    return width;
}

// Western text breaks after a blank; Japanese breaks anywhere but around its punctuation and small kana
// and within a word of katakana.
bool MayBreakBetween(char32_t before, char32_t after) {
    // The blank is listed here so that "a b" can break before the b but not before the blank.
    constexpr std::u32string_view neverFirst = U" 、。，．！？）」』ー・ぁぃぅぇぉっゃゅょ";
    constexpr std::u32string_view neverLast = U"（「『";
    constexpr char32_t firstJapanese = 0x3000;
    const auto isKatakana = [](char32_t letter) {
        return (letter >= U'ァ' && letter <= U'ヶ') || letter == U'ー';
    };
    if (isKatakana(before) && isKatakana(after)) return false;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return before == U' ' || before >= firstJapanese || after >= firstJapanese;
}

// `maxWidth` is in font sizes.
std::vector<Line> BreakLines(Line letters, float maxWidth) {
    std::vector<Line> lines;
    // `lastBreak` counts only while it is greater than `start`; one left over from an earlier line
    // is ignored, so it needs no reset.
    std::size_t start = 0, lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == U'\n') {
            lines.push_back(letters.subspan(start, i - start));
            start = i + 1;
            width = 0;
            continue;
        }
        if (i > start && MayBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
        width += letters[i].glyph.advance;
        // A blank may hang over the edge, and the first letter of a line stays however wide it is,
        // so each break moves `start` forward.
        if (width > maxWidth && i > start && letters[i].character != U' ') {
            const std::size_t next = lastBreak > start ? lastBreak : i;
            // One blank at the break is dropped. With advances of 1 and a width of 4, "ab cd"
            // overflows at the d: `next` is 3, the line is "ab", and the new line starts with "cd"
            // at width 2.
            lines.push_back(letters.subspan(start, next - start - (letters[next - 1].character == U' ')));
            start = next;
            width = WidthOf(letters.subspan(start, i + 1 - start));
        }
    }
    // A closing newline adds no empty line, and an empty text has no lines at all.
    if (start < letters.size()) lines.push_back(letters.subspan(start));
    return lines;
}

// In font sizes.
Vec2 ExtentOf(const std::vector<Line>& lines, const TextStyle& style) {
    // The first line is one font size high and each further one adds lineHeight: three lines at
    // 1.2 make 3.4. The count becomes a float before 1 is taken off, as an unsigned 0 would wrap.
    Vec2 extent{0, 1 + style.lineHeight * (static_cast<float>(lines.size()) - 1)};
    for (const Line line : lines) extent.x = std::max(extent.x, IndentOf(style) + WidthOf(line));
    return extent;
}

struct Fitted {
    std::vector<Line> lines;
    Vec2 extent;
    float fontSize;
};

// Finds a size at which the text fits its room; a side of `fit` that is zero or less sets no
// limit. Wrapped text that is too high is tried at 20, 19, 18.05 and so on, until it fits or the
// size is no longer above 10.
Fitted Fit(Line letters, const TextStyle& style) {
    constexpr float shrinkStep = 0.95f, smallestWrapped = 10, unbounded = 1e9f;
    const Vec2 room{style.fit.x > 0 ? style.fit.x : unbounded, style.fit.y > 0 ? style.fit.y : unbounded};
    for (float size = style.fontSize;; size *= shrinkStep) {
        std::vector<Line> lines =
            BreakLines(letters, style.wraps ? room.x / size - IndentOf(style) : unbounded);
        const Vec2 extent = ExtentOf(lines, style);
        // Smaller type breaks its lines elsewhere, so a wrapped text is set again.
        if (style.wraps && extent.y * size > room.y && size > smallestWrapped) continue;
        // What still sticks out, such as an unwrapped line or an unbreakable word, is scaled down
        // with its line breaks kept. A width of 10 font sizes at size 20 in a room of 150 ends at
        // size 15.
        if (extent.x * size > room.x) size = room.x / extent.x;
        if (extent.y * size > room.y) size = room.y / extent.y;
        return {std::move(lines), extent, size};
    }
}

}  // namespace

TextLayout TextLayout::Of(const std::string& text, const TextStyle& style) {
    const std::vector<Letter> letters = ReadLetters(text, style);
    const auto [lines, extent, size] = Fit(letters, style);

    // An alignment of -1 puts the origin at the low edge of the bounds, 0 in the middle and 1 at
    // the high edge.
    TextLayout layout{.fontSize = size,
                      .bounds = Rect::Around(extent * style.align * (-size / 2), extent * size)};
    const Vec2 iconSize = Vec2{iconSide, iconSide} * size;
    layout.iconArea =
        Rect::Around({layout.bounds.min.x + iconSize.x / 2, layout.bounds.Centre().y}, iconSize);

    const float indent = IndentOf(style);
    float baseline = layout.bounds.max.y - (0.5f + Font::middle) * size;
    for (const Line line : lines) {
        // The icon's indent counts as part of the line's width when it is aligned. Centred at size
        // 10, a line of width 4 with an indent of 1.65 starts at (1.65 - 5.65 / 2) * 10 = -11.75.
        float x = (indent - (indent + WidthOf(line)) * (style.align.x + 1) / 2) * size;
        for (const Letter& letter : line) {
            // Blanks and control characters move the pen but leave no glyph.
            if (letter.character > U' ')
                layout.glyphs.push_back({letter.glyph.index, {x, baseline}, letter.color});
            x += letter.glyph.advance * size;
        }
        baseline -= style.lineHeight * size;
    }
    return layout;
}
