/*
 * Drives the App with small scenes and checks what reaches the screen: the colours of rendered
 * pixels, the batches and shaded area of the painted list, and whether and where a later frame
 * draws again. Scenes come from template text through Build or from nodes added to the stage.
 * Image checks render offscreen, while list checks read what Paint returns. Tests that run several
 * scenes in turn destroy the old one and run a frame before they build the next.
 */
#include <GLES2/gl2.h>
#include <sanitizer/lsan_interface.h>

#include "engine/ChangedArea.h"
#include "engine/Template.h"
#include "platform/Surface.h"
#include "store/UserData.h"
#include "support/Offscreen.h"
#include "support/StageTest.h"

using namespace testing;

namespace {

// The nearest of the colours whose channels are all or nothing, as 0xrrggbb.
int PureColorAt(const Image& image, int x, int y) {
    const std::uint8_t* const pixel = &image.rgba.at(4 * (y * image.width + x));
    // A channel counts from 128 up, so a blend such as (200, 100, 255) reads as 0xff00ff and
    // slight rounding does not matter.
    return (pixel[0] > 127) * 0xff0000 + (pixel[1] > 127) * 0xff00 + (pixel[2] > 127) * 0xff;
}

class DrawingTest : public StageTest {
protected:
    Node& Build(const std::string& text) { return stage->Adopt(Template::Parse("Sample", text)->Clone()); }

    bool NextFrameDraws() {
        // LeakSanitizer ignores what this thread allocates while the object lives, so it has to
        // stand before the frame and last until Draw returns.
        const __lsan::ScopedDisabler driverKeepsItsMemory;
        RunFrames(1);
        return App().Draw();
    }
};

TEST_F(DrawingTest, BoxesPicturesAndTextLandOnTheirPixelsBetweenBlackBars) {
    Build(R"({"size": 4000, "fill": "#0000ff", "children": [
        {"at": [-400, 200], "size": 200, "radius": 100, "fill": "#ff0000", "border": ["#ffffff", 20]},
        {"at": [400, 200], "picture": "Kelvo/WhiteRect", "color": "#00ff00"},
        {"at": [-400, -200], "size": 200, "fill": "#ffff00", "clip": [-400, -150, 200, 100]},
        {"at": [400, -200], "text": "I", "fontSize": 200, "ink": "#ff00ff"}
    ]})");
    // Half a pixel to a unit, with the origin at (320, 240).
    const Image image = RenderOffscreen(App(), 640, 480);
    // The view takes 640 by 360 pixels, rows 60 to 419. The disc's centre is (320 - 400 / 2, 240 -
    // 200 / 2) = (120, 140) and its radius 50, of which the border takes the outer 10, so x = 165
    // lies in the border. (165, 185) is 45 off both ways, about 64 from the centre and thus beyond
    // the curve. The clip covers rows 290 to 340 of a box that would reach row 390, and it is
    // given in stage units, not relative to the node.
    const struct {
        const char* what;
        int x, y, color;
    } spots[] = {
        {"top bar", 320, 59, 0x000000},         {"top edge", 320, 60, 0x0000ff},
        {"bottom edge", 320, 419, 0x0000ff},    {"bottom bar", 320, 420, 0x000000},
        {"disc", 120, 140, 0xff0000},           {"border", 165, 140, 0xffffff},
        {"rounded corner", 165, 185, 0x0000ff}, {"picture", 544, 140, 0x00ff00},
        {"beside picture", 546, 140, 0x0000ff}, {"inside clip", 120, 338, 0xffff00},
        {"outside clip", 120, 342, 0x0000ff},   {"letter", 520, 340, 0xff00ff},
    };
    for (const auto& spot : spots) EXPECT_EQ(PureColorAt(image, spot.x, spot.y), spot.color) << spot.what;
}

TEST_F(DrawingTest, FrameIsDrawnExactlyWhenSomethingShownHasChanged) {
    Node& label =
        Build(R"({"text": {"en": "Go", "ja": "開始"}, "children": [{"name": "Off", "hidden": true}]})");
    RenderOffscreen(App(), 64, 36);
    // The answer for the first frame is dropped; what follows starts from a picture already drawn.
    NextFrameDraws();

    // None of the next steps alters what is shown: position, caption and visibility are set to
    // what they are, the new text belongs to a hidden node, and the tap meets no hit shape.
    label.SetPosition(label.Position());
    label.SetCaption(label.GetLook().text);
    label.Show();
    label.Find("Off").SetText("unseen");
    TapAt({});
    EXPECT_FALSE(NextFrameDraws());
    // Far out of view a move changes no pixel, but a surface that was covered wants its picture again.
    Node& away = stage->AddChild("Away");
    away.SetSprite(Picture::FromImage("", {1, 1, std::vector<std::uint8_t>(4)}));
    away.SetPosition({5000, 0});
    NextFrameDraws();
    away.SetPosition({6000, 0});
    EXPECT_FALSE(NextFrameDraws());
    // The size is the one the display already has, so the call itself, not a new size, has to
    // bring the draw.
    App().Resize(static_cast<int>(Camera::displaySize.x), static_cast<int>(Camera::displaySize.y));
    EXPECT_TRUE(NextFrameDraws());
    EXPECT_FALSE(NextFrameDraws());

    // The order counts: the language changes while the label still has a text for each, Off is
    // shown before its parent is destroyed, and the last two changes no longer touch the label.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"position",
         [&] {
             label.SetPosition({1, 0});
         }},
        {"colour", [&] { label.SetColor(Color::Black()); }},
        {"language", [] { UserData::SetLocalizeSetting(LocalizeSetting::english); }},
        {"text", [&] { label.SetText("Stop"); }},
        {"showing", [&] { label.Find("Off").Show(); }},
        {"destroying", [&] { label.Destroy(); }},
        {"display", [&] { App().Resize(32, 18); }},
        {"context", [&] { App().GraphicsReset(); }},
    };
    for (const auto& [what, change] : changes) {
        // A change has to cause one draw and no more: the second frame after it finds nothing new.
        change();
        EXPECT_TRUE(NextFrameDraws()) << what;
        EXPECT_FALSE(NextFrameDraws()) << what;
    }
}

TEST_F(DrawingTest, WhatIsOutOfViewIsSkippedAndTheRestIsOneDrawCallAKind) {
    Node& row = Build(R"({"size": 50, "fill": "gold", "picture": "Kelvo/WhiteRect", "text": "ab"})");
    const DrawList& list = App().Paint();
    ASSERT_EQ(list.batches.size(), 2);
    EXPECT_EQ(list.batches.at(0).pass, DrawList::Pass::Opaque);
    EXPECT_EQ(list.batches.at(1).pass, DrawList::Pass::Plain);
    // The box shows only as the four sides of the picture's opaque middle, beside the picture and two glyphs.
    EXPECT_EQ(list.vertices.size(), 4 * 7);
    // The view ends 360 units from the middle, and a box of 50 at -500 comes no nearer than -475.
    row.SetPosition({0, -500});
    EXPECT_TRUE(App().Paint().batches.empty());
}

// In display areas, of what the batches of one pass shade.
double AreaOf(const DrawList& list, DrawList::Pass pass) {
    // All vertices are kept, even those of other passes, because a batch finds its quads by their
    // index in the full list.
    DrawList part{list.vertices, {}};
    std::copy_if(list.batches.begin(), list.batches.end(), std::back_inserter(part.batches),
                 [&](const DrawList::Batch& batch) { return batch.pass == pass; });
    return part.ShadedArea(Camera::displaySize);
}

TEST_F(DrawingTest, NothingOutsideTheDisplayOrUnderAnOpaqueBoxIsDrawn) {
    Build(R"({"size": 4000, "fill": ["#0e141b", "#17222e"], "children": [
        {"size": [640, 360], "radius": 180, "fill": "#14694a", "shadow": ["#000000", 20, 8]},
        {"size": [640, 360], "radius": 180, "border": ["#33465a", 3]},
        {"at": [0, 200], "size": [800, 100], "fill": "#ff000080"}
    ]})");
    const DrawList& list = App().Paint();
    const Rect display{{}, Camera::displaySize};
    for (const Vertex& vertex : list.vertices) {
        // The ground is 4000 units wide, so its quads must be cut to the display; the hundredth of
        // a pixel allows for float rounding.
        ASSERT_TRUE(display.Grown(0.01f).Contains(vertex.position))
            << vertex.position.x << ", " << vertex.position.y;
    }
    // The translucent band is drawn over what it covers, and the blurred shadow, the rim and the ring add
    // their edges.
    const double band = 800.0 * 100 / (display.Size().x * display.Size().y);
    EXPECT_LT(list.ShadedArea(Camera::displaySize), 1 + band + 0.15);
    // The insides of the large shapes have to go to the Opaque pass, which leaves the Edged pass
    // little more than their rims.
    EXPECT_LT(AreaOf(list, DrawList::Pass::Edged), 0.1);
    EXPECT_GT(AreaOf(list, DrawList::Pass::Opaque), 0.9);
}

TEST_F(DrawingTest, CellsTooSmallToHideAloneHideThePanelUnderThemTogether) {
    // A range grid: 20 by 20 opaque cells, 24 units wide with gaps of 4, on an opaque panel on the ground.
    constexpr int count = 20;
    constexpr float pitch = 28, side = 24;
    std::string cells;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            // Centres the grid on the panel: column 0 lies at -9.5 * 28 = -266 and column 19 at
            // 266. Twenty pitches of 28 make 560, the panel's own size, so a change to count or
            // pitch needs a new panel size below.
            const float x = (static_cast<float>(column) - (count - 1) / 2.0f) * pitch;
            const float y = (static_cast<float>(row) - (count - 1) / 2.0f) * pitch;
            cells += std::string(cells.empty() ? "" : ",") + R"({"at": [)" + std::to_string(x) + ", " +
                     std::to_string(y) + R"(], "size": )" + std::to_string(side) + R"(, "fill": "#f28033"})";
        }
    }
    Build(R"({"size": 4000, "fill": "#0e141b", "children": [{"size": 560, "fill": "#1d2a38"}, )" + cells +
          "]}");
    const Vec2 size = Camera::displaySize;
    // The smaller ratio is the zoom at which the whole 1280 by 720 view fits, so the grid is found
    // on displays of other shapes too.
    const float zoom = std::min(size.x / 1280, size.y / 720);
    const Rect grid = Rect::Around(size * 0.5f, Vec2{count * pitch, count * pitch} * zoom);
    // How many times each pixel of the grid is shaded, on average: once, by a cell or by the panel between.
    const double layers =
        App().Paint().ShadedArea(size, grid) * size.x * size.y / (grid.Size().x * grid.Size().y);
    // If nothing were hidden, ground, panel and cells would come to 1 + 1 + (24 * 24) / (28 * 28),
    // about 2.73 layers.
    EXPECT_NEAR(layers, 1, 0.02);
}

TEST_F(DrawingTest, AnOpaquePictureHidesWhatIsUnderItsOpaqueTexels) {
    // The number is the layers expected over the ground: an opaque tint hides the ground and
    // leaves 1, while alpha 0x80 lets it show through, so that both are shaded and give 2.
    const std::pair<const char*, double> tints[] = {{"#ffffff", 1}, {"#ffffff80", 2}};
    for (const auto& [tint, expected] : tints) {
        Node& scene = Build(R"({"size": 4000, "fill": "#0e141b", "children": [
            {"picture": "Kelvo/WhiteRect", "size": 200, "color": ")" +
                            std::string(tint) + R"("}]})");
        const Vec2 size = Camera::displaySize;
        const float zoom = std::min(size.x / 1280, size.y / 720);
        // Takes the middle 150 of the picture's 200 units, which leaves out its border, where the
        // ground may have to be shaded as well.
        const Rect inside = Rect::Around(size * 0.5f, Vec2{150, 150} * zoom);
        EXPECT_NEAR(
            App().Paint().ShadedArea(size, inside) * size.x * size.y / (inside.Size().x * inside.Size().y),
            expected, 0.01)
            << tint;
        // Without this the next tint would be painted together with the scene of this one.
        scene.Destroy();
        RunFrames(1);
    }
}

TEST_F(DrawingTest, OnlyWhatMovesOrAppearsIsChanged) {
    Node& scene = Build(R"({"size": 4000, "fill": "#0e141b", "children": [
        {"name": "Left", "at": [-300, 0], "size": 100, "radius": 20, "fill": "#ffffff"},
        {"name": "Right", "at": [300, 0], "size": 100, "radius": 20, "fill": "#3b8099"},
        {"name": "Over", "at": [300, 0], "size": 40, "fill": "#e04b4b", "hidden": true}
    ]})");
    const Vec2 size = Camera::displaySize;
    const Vec2 centre = size * 0.5f;
    ChangedArea changes;
    // Of compares with the list it was given last, so a call of changed() also sets the starting
    // point for the next. The rects are copied because a span does not own what it points to.
    const auto changed = [&] {
        const std::span<const Rect> rects = changes.Of(App().Paint(), size);
        return std::vector<Rect>(rects.begin(), rects.end());
    };
    EXPECT_THAT(changed(), ElementsAre(Rect{{}, size}));
    EXPECT_THAT(changed(), IsEmpty());

    // Their edges reach half a pixel further.
    const Rect moved{centre + Vec2{-351, -51}, centre + Vec2{-229, 51}};
    scene.Find("Left").SetPosition({-280, 0});
    EXPECT_THAT(changed(), ElementsAre(moved));
    const Rect shown{centre + Vec2{279, -21}, centre + Vec2{321, 21}};
    scene.Find("Over").Show();
    EXPECT_THAT(changed(), ElementsAre(shown));
    // Two changes far apart in one frame have to stay two rects instead of one that spans the
    // untouched middle. Moving back covers the same area as moving there, so the same rects are
    // expected.
    scene.Find("Left").SetPosition({-300, 0});
    scene.Find("Over").Hide();
    EXPECT_THAT(changed(), UnorderedElementsAre(moved, shown));

    // With the last list forgotten there is nothing to compare with, so the whole display counts
    // as changed, as on the first call.
    changes.Forget();
    EXPECT_THAT(changed(), ElementsAre(Rect{{}, size}));
}

TEST_F(DrawingTest, WhatIsDrawnAgainLooksAsTheWholeFrame) {
    // Draws the first frame and one after each change, and gives them.
    const auto play = [&](const std::function<Image(std::size_t)>& draw) {
        Node& scene = Build(R"({"size": 4000, "fill": ["#0e141b", "#17222e"], "children": [
            {"name": "Card", "at": [-200, 0], "size": [120, 170], "radius": 10, "fill": "#ffffff",
             "border": ["#33465a", 2], "shadow": ["#00000080", 12, 6]},
            {"name": "Chip", "at": [150, 60], "turn": 30, "size": 80, "radius": 20, "fill": "#e04b4b"},
            {"name": "Pot", "at": [0, -150], "text": "Pot 15", "fontSize": 40, "ink": "#f1d200"}
        ]})");
        // Between them the changes move a box with its shadow, turn one, replace a text by one of
        // another shape and uncover the ground, so both the old and the new area have to be
        // painted.
        const std::function<void()> changes[] = {
            [&] {
                scene.Find("Card").SetPosition({-120, 30});
            },
            [&] { scene.Find("Chip").Turn(15); },
            [&] { scene.Find("Pot").SetText("Pot 45"); },
            [&] { scene.Find("Card").Hide(); },
        };
        std::vector<Image> frames{draw(0)};
        for (const auto& change : changes) {
            change();
            // The size before the push is the number of the frame to draw: 0 is drawn above, and
            // the four changes give 1 to 4.
            frames.push_back(draw(frames.size()));
        }
        scene.Destroy();
        RunFrames(1);
        return frames;
    };
    // The reference: the same steps with each frame rendered whole.
    const std::vector<Image> wholes = play([&](std::size_t) { return RenderOffscreen(App(), 640, 360); });

    // Whether the surface keeps its pixels may change from one frame to the next.
    const std::vector<bool> surfaces[] = {
        {false, false, false, false, false},
        {true, true, true, true, true},
        {false, true, false, true, false},
        {true, false, true, false, true},
    };
    for (const std::vector<bool>& keepsLastFrame : surfaces) {
        const std::vector<Image> redrawn = play([&](std::size_t frame) {
            Surface::keepsLastFrame = keepsLastFrame.at(frame);
            // The first frame is rendered whole, so that the later ones have a complete picture to
            // build on.
            return frame == 0 ? RenderOffscreen(App(), 640, 360) : RedrawOffscreen(App(), 640, 360);
        });
        for (std::size_t frame = 0; frame < wholes.size(); ++frame) {
            // A box that another no longer overlaps may be shaded by the other program, which rounds
            // otherwise.
            int largest = 0;
            for (std::size_t i = 0; i < wholes[frame].rgba.size(); ++i)
                largest = std::max(largest, std::abs(redrawn[frame].rgba[i] - wholes[frame].rgba[i]));
            EXPECT_LE(largest, 1) << "frame " << frame << ", the surface keeps its pixels "
                                  << testing::PrintToString(keepsLastFrame);
        }
    }
}

// Over a white ground, the pixels that a translucent quad shades reach no further than those that it darkens,
// but for the rounding of an edge that fades out.
TEST_F(DrawingTest, TranslucentQuadsShadeOnlyWhereTheyShow) {
    // Has to match the display size that Paint works with, because the vertices are compared with
    // pixel positions in the image.
    constexpr int width = 1280, height = 720;
    // Black, with a clear margin of a quarter of its side all round.
    constexpr int side = 64;
    Image inked{side, side, std::vector<std::uint8_t>(4 * side * side)};
    for (int y = side / 4; y < side * 3 / 4; ++y) {
        // Sets alpha alone; the colour bytes stay 0, which is black. The ink fills 16 to 47 in
        // both directions.
        for (int x = side / 4; x < side * 3 / 4; ++x) inked.rgba[4 * (y * side + x) + 3] = 255;
    }
    const Sprite picture = Picture::FromImage("", std::move(inked));
    const struct {
        const char* what;
        const char* scene;
        int slack;  // in pixels
    } cases[] = {
        {"faint wide shadow", R"({"size": [300, 200], "shadow": ["#00000020", 60, 0]})", 2},
        {"picture", R"({"name": "Picture"})", 0},
        {"turned picture", R"({"name": "Picture", "turn": 30, "scale": 3})", 2},
        {"glyph", R"({"text": "W", "fontSize": 80, "ink": "#000000"})", 0},
    };
    for (const auto& [what, scene, slack] : cases) {
        Node& ground =
            Build(R"({"size": 4000, "fill": "#ffffff", "children": [)" + std::string(scene) + "]}");
        // The sprite is made here and not loaded by name, so the scene text just marks the node
        // that is to get it. The ground has a single child, hence front().
        if (Node* const node = ground.Children().front().get(); node->Name() == "Picture")
            node->SetSprite(picture);
        constexpr float huge = 1e9f;
        // Starts inside out, so that the first point or pixel grown into it sets all four sides.
        Rect shaded{{huge, huge}, {-huge, -huge}}, darkened = shaded;
        const auto grow = [](Rect& around, Vec2 min, Vec2 max) {
            around = {{std::min(around.min.x, min.x), std::min(around.min.y, min.y)},
                      {std::max(around.max.x, max.x), std::max(around.max.y, max.y)}};
        };
        const DrawList& list = App().Paint();
        for (const DrawList::Batch& batch : list.batches) {
            // Skips the white ground and keeps the quads that blend over it.
            if (batch.pass == DrawList::Pass::Opaque) continue;
            // A quad has four vertices: a batch with firstQuad 2 and quadCount 3 owns vertices 8
            // to 19.
            for (int i = 4 * batch.firstQuad; i < 4 * (batch.firstQuad + batch.quadCount); ++i)
                grow(shaded, list.vertices[i].position, list.vertices[i].position);
        }
        const Image image = RenderOffscreen(App(), width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* const pixel = &image.rgba[4 * (y * width + x)];
                if (pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255) continue;
                // Pixel x covers the span from x to x + 1, so its far corner is added too;
                // otherwise the area would end one pixel short of the vertices.
                grow(darkened, {static_cast<float>(x), static_cast<float>(y)},
                     {static_cast<float>(x + 1), static_cast<float>(y + 1)});
            }
        }
        // If nothing was darkened, the rect is still inside out and the comparison below would
        // mean nothing.
        ASSERT_FALSE(darkened.IsEmpty()) << what;
        const Rect allowed = darkened.Grown(static_cast<float>(slack) + 0.01f);
        EXPECT_TRUE(allowed.Contains(shaded.min) && allowed.Contains(shaded.max - Vec2{0.01f, 0.01f}))
            << what << ": shaded " << shaded.min.x << ", " << shaded.min.y << " to " << shaded.max.x << ", "
            << shaded.max.y << "; darkened " << darkened.min.x << ", " << darkened.min.y << " to "
            << darkened.max.x << ", " << darkened.max.y;
        ground.Destroy();
        RunFrames(1);
    }
}

// The atlas only adds to itself until it is cleared, and then a picture may lie where another was, under a
// box that paints as before.
TEST_F(DrawingTest, WhatTheAtlasAddsLeavesTheRestAndWhatItMovesIsDrawnAgain) {
    constexpr int width = 2560, height = 1440;  // two pixels to a unit
    const auto filled = [](int side, std::uint8_t red, std::uint8_t green) {
        Image image{side, side, {}};
        for (int i = 0; i < side * side; ++i) image.rgba.insert(image.rgba.end(), {red, green, 0, 255});
        return Picture::FromImage("", std::move(image));
    };
    // One large picture leaves no room for a second; the small one is stored first.
    Node& small = stage->AddChild("Small");
    // At two pixels to a unit the middle of this node is at x = 1280 - 600 * 2 = 80, the pixel
    // read at the end.
    small.SetPosition({-600, 0});
    small.SetSprite(filled(8, 255, 0));
    Node& large = stage->AddChild("Large");
    large.SetSprite(filled(1024, 0, 0));
    Surface::keepsLastFrame = true;
    RenderOffscreen(App(), width, height);

    // A mark that only a frame drawn again whole would paint over.
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom and the image from the top, so row 20 here is row height
    // - 21 = 1419 there.
    glScissor(width - 40, 20, 1, 1);
    glClearColor(1, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The clear colour is state that outlasts this clear, so black is put back before the App
    // draws again.
    glClearColor(0, 0, 0, 1);
    // The letter needs a new place in the atlas but appears near the top, far from the mark at the
    // lower right, which therefore has to survive the redraw.
    Build(R"({"at": [0, 300], "text": "Q", "fontSize": 40, "ink": "#ffffff"})");
    EXPECT_EQ(PureColorAt(RedrawOffscreen(App(), width, height), width - 40, height - 21), 0xff00ff);

    // Small keeps its place and size while its texels change, and the new large picture finds no
    // room until the atlas is cleared. If the box were taken for unchanged, the pixel would still
    // be red.
    small.SetSprite(filled(8, 0, 255));
    large.SetSprite(filled(1024, 0, 0));
    EXPECT_EQ(PureColorAt(RedrawOffscreen(App(), width, height), 80, height / 2), 0x00ff00);
}

TEST_F(DrawingTest, FullAtlasMakesRoomForWhatIsShownNow) {
    constexpr int side = 1024;  // one such picture leaves no room for a second
    const auto show = [&](Node& node) {
        // Alpha 128 keeps the pictures translucent, so Second does not hide First at the same spot
        // and both quads are counted.
        node.SetSprite(Picture::FromImage("", {side, side, std::vector<std::uint8_t>(4 * side * side, 128)}));
    };
    const auto quadCount = [&] { return App().Paint().vertices.size() / 4; };
    App().Resize(2560, 1440);
    Node& first = stage->AddChild("First");
    show(first);
    EXPECT_EQ(quadCount(), 1);
    // The new picture takes the place of the old one on the same node, so room can come from what
    // is no longer shown.
    show(first);
    EXPECT_EQ(quadCount(), 1);
    show(stage->AddChild("Second"));
    // Here both pictures are shown in the same frame, so giving up unused ones is not enough.
    EXPECT_EQ(quadCount(), 2);
}

}  // namespace
