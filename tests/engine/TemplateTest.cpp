/*
 * Parses small JSON layouts and checks the node tree they give: placement, named pieces with
 * parameters, repetition, cloning onto the stage, error texts and limits on unfolding. Each test
 * goes through Parse, which fixes the path to Layout/Test/Sample, so the root node is called
 * Sample and errors name Sample.json. A piece that is to be imported must be written with
 * WriteResource first. Trees are mostly inspected as parsed; the tests about language and painting
 * first clone theirs onto the stage.
 */
#include "base/Strings.h"
#include "engine/Template.h"
#include "store/UserData.h"
#include "support/ChildNames.h"
#include "support/StageTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

ObjectTemplate Parse(const std::string& text) {
    return Template::Parse("Layout/Test/Sample", text);
}

using TemplateTest = StageTest;

TEST_F(TemplateTest, PlacesNodesInTheirParentsArea) {
    // The root is 400 by 200 around its own middle, so its top right corner is (200, 100). Adding
    // [-10, -20, 5] puts Corner at (190, 80, 5).
    const ObjectTemplate tree = Parse(R"({"size": [400, 200], "children": [
        {"name": "Corner", "anchor": "topRight", "at": [-10, -20, 5]},  // a comment
        {"name": "Inner", "inset": [10, 20], "fit": null},
        {"name": "Bar", "size": [100, 10], "pivot": "left", "children": [{"name": "Middle"}]}
    ]})");
    EXPECT_EQ(tree->Find("Corner").Position(), (Vec3{190, 80, 5}));
    // An inset counts on both sides: 400 - 2 * 10 = 380 and 200 - 2 * 20 = 160.
    EXPECT_EQ(tree->Find("Inner").GetLook().size, (Vec2{380, 160}));
    // A null fit takes over the node's own size, here the one worked out from the inset.
    EXPECT_EQ(tree->Find("Inner").GetLook().textStyle.fit, (Vec2{380, 160}));
    // The left pivot puts Bar's origin on its left edge, so the middle of its 100 wide area, where
    // an unplaced child goes, is at x = 50.
    EXPECT_EQ(tree->Find("Bar/Middle").Position(), (Vec3{50, 0, 0}));
}

TEST_F(TemplateTest, PiecesTakeParametersAndLaterKeysWin) {
    // Key builds on Face and passes no label of its own. Its size comes from a parameter and
    // replaces the 50 of Face.
    WriteResource("Layout/Test/Keys.json", R"({"colors": {"alarm": "#ff000080"}, "define": {
        "Face": {"params": {"label": "?", "mark": null}, "size": 50, "radius": 4, "children": [
            {"name": "Text", "text": "<${label}>", "fontSize": 10},
            {"name": "Mark", "if": "$mark"}
        ]},
        "Key": {"params": {"side": 70}, "use": "Face", "size": "$side"}
    }})");
    // Seven adds a third layer over Key and Face. It sets values in both and names one child that
    // Face already has.
    const ObjectTemplate tree = Parse(R"({"import": ["Layout/Test/Keys"], "children": [
        {"name": "Plain", "use": "Face"},
        {"name": "Seven", "use": "Key", "with": {"label": 7, "mark": true}, "radius": 9,
         "children": [{"name": "Extra"}, {"name": "Text", "color": "alarm"}]}
    ]})");
    // The mark is null by default, and a null condition leaves the node out altogether.
    EXPECT_THAT(ChildNames(tree->Find("Plain")), ElementsAre("Text"));
    EXPECT_EQ(tree->Find("Plain/Text").Text(), "<?>");

    const Node& key = tree->Find("Seven");
    // Children are merged by name: Text is the one from Face with a colour added, while Extra is
    // new and goes behind the piece's own children.
    EXPECT_THAT(ChildNames(key), ElementsAre("Text", "Mark", "Extra"));
    EXPECT_EQ(key.GetLook().size, (Vec2{70, 70}));
    EXPECT_EQ(key.GetLook().radius, 9);
    // Key declares no label, yet the value reaches Face through it. The number 7 turns into text
    // inside the longer string.
    EXPECT_EQ(key.Find("Text").Text(), "<7>");
    // The last two hex digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(key.Find("Text").GetColor(), (Color{1, 0, 0, 128 / 255.0f}));
}

// Templates share what they import: what one makes of a piece leaves it as written, and a file that has
// changed is read again.
TEST_F(TemplateTest, ImportedPiecesStayAsWrittenUntilTheirFileChanges) {
    const auto writeFace = [this](const std::string& color) {
        WriteResource("Layout/Test/Face.json", R"({"colors": {"alarm": ")" + color + R"("}, "define": {
            "Face": {"params": {"label": "?"}, "color": "alarm", "children": [{"name": "Text", "text": "<${label}>"}]}
        }})");
    };
    // The argument is spliced in right after "Face", so it must be empty or begin with a comma.
    const auto face = [](const std::string& with) {
        return Parse(R"({"import": ["Layout/Test/Face"], "children": [{"name": "Key", "use": "Face")" + with +
                     "}]}");
    };
    writeFace("#ff0000");
    // The parse that fills in 7 has to come before the one without a label. Had it written into
    // the shared piece, the second would show "<7>" instead of "<?>".
    EXPECT_EQ(face(R"(, "with": {"label": 7})")->Find("Key/Text").Text(), "<7>");
    const ObjectTemplate plain = face("");
    EXPECT_EQ(plain->Find("Key/Text").Text(), "<?>");
    EXPECT_EQ(plain->Find("Key").GetColor(), (Color{1, 0, 0, 1}));

    // Both colours have the same number of characters, so the size of the file alone does not tell
    // that it changed.
    writeFace("#0000ff");
    EXPECT_EQ(face("")->Find("Key").GetColor(), (Color{0, 0, 1, 1}));
}

TEST_F(TemplateTest, RepeatFillsRowsOfColumns) {
    const ObjectTemplate tree = Parse(R"({"children": [
        {"name": "Key${item}", "repeat": [1, 2, {"item": "C"}], "at": [5, 5], "step": [30, -40], "columns": 2}
    ]})");
    // Items fill a row before the next begins. Key2 has index 1, so column 1 of row 0: x = 5 + 30.
    // KeyC has index 2, so column 0 of row 1: y = 5 - 40.
    EXPECT_EQ(tree->Find("Key2").Position(), (Vec3{35, 5, 0}));
    EXPECT_EQ(tree->Find("KeyC").Position(), (Vec3{5, -35, 0}));
}

TEST_F(TemplateTest, CopiesHaveTheirOwnComponentsAndFollowTheLanguage) {
    const ObjectTemplate tree = Parse(R"({"components": ["Camera"], "text": {"en": "Go", "ja": "開始"}})");
    const Node& copy = stage->Adopt(tree->Clone());
    // The component must point to the copy it sits on, not to the template's node.
    EXPECT_EQ(&copy.Get<Camera>().GetNode(), &copy);
    // The text is looked up by the current language, so the change of setting below shows on a
    // copy that already exists.
    EXPECT_EQ(TextAt("Stage/Sample"), "開始");
    UserData::SetLocalizeSetting(LocalizeSetting::english);
    EXPECT_EQ(TextAt("Stage/Sample"), "Go");
}

TEST_F(TemplateTest, MistakeNamesItsFileAndPlace) {
    // Each pair holds a faulty child of Panel and how the error must go on after Panel's path. A
    // node without a name adds nothing to the path, so the mistakes in `use` and `with` follow
    // Panel directly. 1e39 is valid JSON but beyond the range of a float.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"name": "Bad", "colour": "gold"})", "/Bad \"colour\""},
        {R"({"name": "Bad", "fill": "#12345"})", "/Bad \"fill\": \"#12345\""},
        {R"({"name": "Bad", "at": [1]})", "/Bad \"at\""},
        {R"({"name": "Bad", "anchor": "up"})", "/Bad \"anchor\""},
        {R"({"name": "Bad", "picture": "Art/None"})", "/Bad \"picture\""},
        {R"({"name": "Bad", "text": {"en": "Go"}})", "/Bad \"text\""},
        {R"({"name": "Bad", "components": ["Nobody"]})", "/Bad \"components\""},
        {R"({"name": "Bad", "fontSize": 1e39})", "/Bad \"fontSize\""},
        {R"({"use": "Nothing"})", " use \"Nothing\""},
        {R"({"use": "Button", "with": {"txet": ""}})", " with \"txet\""},
        {R"({"use": "Loop"})", " use が循環"},
    };
    for (const auto& [node, place] : mistakes) {
        // Loop is defined in each text but does harm only to the node that uses it; the other
        // mistakes must be reported as if it were not there.
        const std::string text = R"({"define": {"Loop": {"use": "Loop"}},
            "children": [{"name": "Sound"}, {"name": "Panel", "children": [)" +
                                 node + "]}]}";
        EXPECT_THAT([&] { Parse(text); }, ThrowsMessage<std::runtime_error>(
                                              HasSubstr("「Layout/Test/Sample.json」/Sample/Panel" + place)));
    }
    EXPECT_THAT([] { Parse("{\n\n,}"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("Sample.json"), HasSubstr("line 3"))));
    EXPECT_THAT([] { Parse(R"({"import": ["Layout/None"]})"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Layout/None.json")));
}

// Pieces "0" to "14", each `body` with NEXT standing for the one after it, and an empty "15".
std::string ChainOfPieces(const std::string& body) {
    std::string text = R"({"use": "0", "define": {"15": {})";
    // Piece i refers to piece i + 1, so a body that mentions NEXT m times unfolds to m to the
    // power of 15 uses. The braces left open by the first string are closed at the end.
    for (int i = 0; i < 15; ++i)
        text +=
            ",\"" + std::to_string(i) + "\":" + ReplaceAll(body, "NEXT", '"' + std::to_string(i + 1) + '"');
    return text + "}}";
}

TEST_F(TemplateTest, OneThatUnfoldsWithoutBoundsIsRefused) {
    // Each piece of the chain wraps the value it was given in another 100 brackets, so 15 steps
    // nest it 1500 deep although no single piece is that deep.
    const std::string deep = std::string(100, '[') + R"("$a")" + std::string(100, ']');
    // Each text must be refused with the limit it breaks: length, depth, number of nodes or size
    // of the values. The chains are short to read but huge when unfolded: six repeats in each of
    // 15 steps would be 6^15, about 470 thousand million nodes, so the limits must act during
    // unfolding and not on the result.
    const std::pair<std::string, std::string> bombs[] = {
        {std::string(100'000, ' ') + "{}", "長すぎ"},
        {R"({"at": )" + std::string(30'000, '[') + std::string(30'000, ']') + R"(, "name": ""})", "深すぎ"},
        {R"({"use": "A", "define": {"A": {"children": [{"use": "A"}]}}})", "深すぎ"},
        {ChainOfPieces(R"({"params": {"a": 0}, "use": NEXT, "with": {"a": )" + deep + "}}"), "深すぎ"},
        {ChainOfPieces(R"({"children": [{"use": NEXT, "repeat": [1, 2, 3, 4, 5, 6]}]})"), "多すぎ"},
        {ChainOfPieces(R"({"use": [NEXT, NEXT, NEXT, NEXT, NEXT, NEXT]})"), "大きすぎ"},
        {ChainOfPieces(R"({"params": {"a": "x"}, "use": NEXT, "with": {"a": "${a}${a}${a}${a}${a}${a}"}})"),
         "大きすぎ"},
        {ChainOfPieces(R"({"params": {"a": 0}, "use": NEXT, "with": {"a": ["$a", "$a", "$a", "$a", "$a"]}})"),
         "大きすぎ"},
    };
    for (const auto& bomb : bombs) {
        // Some of the texts run to tens of thousands of characters, so a failure shows just the
        // beginning.
        EXPECT_THAT([&] { Parse(bomb.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bomb.second)))
            << bomb.first.substr(0, 120);
    }
}

TEST_F(TemplateTest, TextTooLargeForAnyDisplayIsNotPainted) {
    const std::size_t before = App().Paint().vertices.size();
    // Such a scale is no mistake in the template: it parses and clones as usual, and the text adds
    // no vertices.
    stage->Adopt(Parse(R"({"text": "A", "scale": 100000})")->Clone());
    EXPECT_EQ(App().Paint().vertices.size(), before);
}

}  // namespace
