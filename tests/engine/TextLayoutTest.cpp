/*
 * Lays out short texts and checks the glyphs: their colours, line breaks, size, alignment and the
 * bounds around them. Many expected widths are measured with WidthOf instead of being written as
 * numbers, so they follow the font in use. The helpers below turn a layout into glyph counts by
 * line, which is how the tests on wrapping state where each line breaks.
 */
#include "engine/TextLayout.h"
#include "support/DataTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Measured with the default style and no room given, so nothing is wrapped or shrunk.
float WidthOf(const std::string& text) {
    return TextLayout::Of(text, {}).bounds.Size().x;
}

// Blanks have no glyph.
std::vector<int> GlyphsByLine(const TextLayout& layout) {
    std::vector<int> lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A line has no mark of its own in the layout; a new one is taken to begin where the pen's
        // height changes. A line without glyphs is therefore not counted.
        if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines.push_back(0);
        ++lines.back();
    }
    return lines;
}

std::vector<int> WrappedAsWideAs(const std::string& firstLine, const std::string& text) {
    // The extra 1 keeps rounding from pushing the last glyph out of the room. A height of 0 sets
    // no limit, so there may be as many lines as needed.
    return GlyphsByLine(TextLayout::Of(text, {.fit = {WidthOf(firstLine) + 1, 0}, .wraps = true}));
}

using TextLayoutTest = DataTest;

TEST_F(TextLayoutTest, ColourTagsNestAndAnythingElseIsShown) {
    constexpr Color red{1, 0, 0}, blue{0, 0, 1}, ink = Color::Grey(0.5f);
    // Closing the inner tag must bring back the enclosing colour: d is red again, and just e
    // returns to the ink.
    const std::string text = "a<color=#ff0000>b<color=#0000ff>c</color>d</color>e";
    std::vector<Color> colors;
    for (const auto& glyph : TextLayout::Of(text, {.ink = ink}).glyphs) colors.push_back(glyph.color);
    EXPECT_THAT(colors, ElementsAre(ink, red, blue, red, ink));

    EXPECT_EQ(TextLayout::Of(text, {.isRich = false}).glyphs.size(), text.size());
    // Whatever is not a complete tag with a hex colour is shown letter by letter. None of these
    // has a blank, so glyphs and bytes are equal in number; the stray byte 0xff also takes one
    // glyph.
    for (const std::string broken : {"</color>", "<color=", "<color=#ff0000", "<color=red>", "a\xff"}) {
        EXPECT_EQ(TextLayout::Of(broken, {}).glyphs.size(), broken.size()) << broken;
    }
}

TEST_F(TextLayoutTest, LinesBreakAtBlanksAndNeverBeforeJapanesePunctuation) {
    // The room would hold "ra" too, but the line breaks at the blank before it: "fold or" has 6
    // glyphs, "raise" 5 and "it" 2.
    EXPECT_THAT(WrappedAsWideAs("fold or ra", "fold or raise\nit"), ElementsAre(6, 5, 2));
    // Without a blank the word itself is cut wherever the room ends.
    EXPECT_THAT(WrappedAsWideAs("mmm", "mmmmmmm"), ElementsAre(3, 3, 1));
    EXPECT_THAT(WrappedAsWideAs("手札選択", "手札選択画面"), ElementsAre(4, 2));
    // Four characters fit, but the full stop may not begin a line, so 択 moves down with it: 手札選,
    // then 択。次.
    EXPECT_THAT(WrappedAsWideAs("手札選択", "手札選択。次"), ElementsAre(3, 3));
    // The katakana word レベル is kept whole, although two of its characters would fit on the first
    // line.
    EXPECT_THAT(WrappedAsWideAs("初級レベ", "初級レベル"), ElementsAre(2, 3));
}

TEST_F(TextLayoutTest, AnIconIsCentredAndFittedWithItsText) {
    // The room is just as wide as the text alone, so adding an icon forces both to shrink.
    const float room = WidthOf("Save");
    const TextLayout layout =
        TextLayout::Of("Save", {.icon = Picture::Load("Art/IconSave"), .fit = {room, 0}});
    EXPECT_NEAR(layout.iconArea.min.x, -room / 2, 0.01);
    EXPECT_GT(layout.glyphs.front().pen.x, layout.iconArea.max.x);
    // The text's width shrinks in step with its font size, and pen start plus that width must end
    // at the right edge of the room.
    EXPECT_NEAR(layout.glyphs.front().pen.x + room * layout.fontSize / TextStyle{}.fontSize, room / 2, 0.01);
}

TEST_F(TextLayoutTest, TextShrinksIntoItsRoomButNeverGrows) {
    const std::string text = "a caption that is rather long";
    // Half the width asks for half the default size of 24.
    EXPECT_FLOAT_EQ(TextLayout::Of(text, {.fit = {WidthOf(text) / 2, 0}}).fontSize, 12);
    EXPECT_FLOAT_EQ(TextLayout::Of(text, {.fit = {9999, 9999}}).fontSize, 24);

    // Wrapping and shrinking work together here: two lines that keep within both width and height.
    const TextLayout wrapped = TextLayout::Of(text, {.fit = {150, 45}, .wraps = true});
    EXPECT_EQ(GlyphsByLine(wrapped).size(), 2);
    EXPECT_LE(wrapped.bounds.Size().x, 150);
    EXPECT_LE(wrapped.bounds.Size().y, 45);
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnTheOrigin) {
    const TextLayout topRight = TextLayout::Of("a\nbb", {.align = {1, 1}});
    // With {1, 1} the top right corner of the text lies on the origin. Each line ends there on its
    // own, so "a" and "bb" start at different places. The line break has no glyph, which makes
    // glyph 1 the first b.
    EXPECT_EQ(topRight.bounds.max, Vec2{});
    EXPECT_FLOAT_EQ(topRight.glyphs[0].pen.x, -WidthOf("a"));
    EXPECT_FLOAT_EQ(topRight.glyphs[1].pen.x, -WidthOf("bb"));
    EXPECT_GT(topRight.glyphs[0].pen.y, topRight.glyphs[1].pen.y);
}

TEST_F(TextLayoutTest, MissingGlyphIsReportedOnce) {
    // The first four symbols must be found, as a warning for them would fail the test too. The
    // card is missing twice but gives one warning.
    TextLayout::Of("〇×→♠\n🂡🂡", {});
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("U+1F0A1")));
}

}  // namespace
