/*
 * Turns a template's JSON into a tree of nodes. Parse lets TemplateSource resolve the root, then
 * Builder goes down the tree: for each node it takes the children out, reads the remaining keys
 * through the table of readers, and builds the children inside the area this gave. Readers write
 * either straight to the node or to a Draft, whose values ReadKeys combines once the keys are
 * read, since size, place and text fit depend on several of them. A failure anywhere is an
 * exception, to which ReadKeys adds the key and Parse the file and the place.
 */
#include "engine/Template.h"

#include "engine/TemplateSource.h"
#include "platform/Resources.h"

namespace {

// A node while its keys are being read.
struct Draft {
    const TemplateSource& source;
    Node& node;
    Look look;
    Vec3 at;
    Vec2 anchor;
    std::optional<Vec2> inset;

    // The box comes into being with the first key that needs it. Fill, border and shadow then
    // share it, in whatever order they are read.
    Box& GetBox() { return look.box ? *look.box : look.box.emplace(); }

    // Takes a defined colour name or a colour code alike, since ColorCode hands back a name it
    // does not know.
    Color ReadColor(const Json& value) const {
        const auto color = Color::Parse(source.ColorCode(value.get<std::string>()));
        if (!color) throw std::runtime_error("色ではありません");
        return *color;
    }
};

// [x, y], or one number for both.
Vec2 ReadPair(const Json& value) {
    // 5 gives {5, 5}; an array shorter than two throws.
    if (value.is_number()) return {value.get<float>(), value.get<float>()};
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

Vec2 ReadSide(const Json& value) {
    // x grows to the right and y upwards, each from -1 to 1, so that ReadKeys can multiply an
    // anchor by half the parent's size.
    static const std::map<std::string, Vec2> sides = {
        {"topLeft", {-1, 1}},     {"top", {0, 1}},     {"topRight", {1, 1}},
        {"left", {-1, 0}},        {"center", {0, 0}},  {"right", {1, 0}},
        {"bottomLeft", {-1, -1}}, {"bottom", {0, -1}}, {"bottomRight", {1, -1}},
    };
    const auto side = sides.find(value.get<std::string>());
    if (side == sides.end()) throw std::runtime_error("位置の名前ではありません");
    return side->second;
}

void ReadFill(Draft& draft, const Json& value, bool isRadial) {
    Box& box = draft.GetBox();
    // One colour fills both ends. "fill" and "radial" write the same fields, so of the two the one
    // read last holds.
    box.fill = draft.ReadColor(value.is_array() ? value.at(0) : value);
    box.fillEnd = draft.ReadColor(value.is_array() ? value.at(1) : value);
    box.isRadial = isRadial;
}

void ReadBorder(Draft& draft, const Json& value) {
    draft.GetBox().border = draft.ReadColor(value.at(0));
    draft.GetBox().borderWidth = value.at(1).get<float>();
}

void ReadShadow(Draft& draft, const Json& value) {
    draft.GetBox().shadow = draft.ReadColor(value.at(0));
    draft.GetBox().shadowBlur = value.at(1).get<float>();
    draft.GetBox().shadowDrop = value.at(2).get<float>();
}

Sprite ReadPicture(const Json& value) {
    Sprite sprite = Picture::Load(value.get<std::string>());
    if (!sprite) throw std::runtime_error("画像がありません");
    return sprite;
}

void ReadText(Draft& draft, const Json& value) {
    // A plain text serves both languages. An object must have both "en" and "ja", because at()
    // throws for a missing one.
    draft.look.text = {(value.is_object() ? value.at("en") : value).get<std::string>(),
                       (value.is_object() ? value.at("ja") : value).get<std::string>()};
}

void ReadFontSize(Draft& draft, const Json& value) {
    constexpr double largest = 1000;
    // Compared as JSON, before the conversion to float. Values of another kind than number fail
    // one of the two comparisons and throw here as well; 1000 itself passes.
    if (value <= 0 || value > largest) throw std::runtime_error("文字の大きさではありません");
    draft.look.textStyle.fontSize = value.get<float>();
}

void ReadComponents(Draft& draft, const Json& value) {
    for (const Json& name : value) {
        const Component::Factory factory = Component::FactoryOf(name.get<std::string>());
        if (!factory) throw std::runtime_error("登録されていません");
        draft.node.Add(factory);
    }
}

void ReadAt(Draft& draft, const Json& value) {
    draft.at = {value.at(0).get<float>(), value.at(1).get<float>(),
                value.size() > 2 ? value.at(2).get<float>() : 0};
}

void ReadClip(Draft& draft, const Json& value) {
    draft.node.SetClip(Rect::Around(ReadPair(value), {value.at(2).get<float>(), value.at(3).get<float>()}));
}

void ReadHit(Draft& draft, const Json& value) {
    if (value.get<bool>()) draft.node.AddHitShape();
}

using Reader = void (*)(Draft&, const Json&);

// A key without an entry makes ReadKeys throw, so a new key needs one here. "name" has an empty
// reader because Build has already used it. The keys that shape the tree, such as "children" and
// "use", are taken out by TemplateSource before this table is asked.
const std::map<std::string, Reader> readers = {
    {"name", [](Draft&, const Json&) {}},
    {"components", ReadComponents},
    {"hidden", [](Draft& d, const Json& v) { d.node.Show(!v.get<bool>()); }},
    {"hit", ReadHit},
    {"clip", ReadClip},
    {"at", ReadAt},
    {"anchor", [](Draft& d, const Json& v) { d.anchor = ReadSide(v); }},
    {"scale",
     [](Draft& d, const Json& v) {
         d.node.SetScale({ReadPair(v).x, ReadPair(v).y, 1});
     }},
    {"turn", [](Draft& d, const Json& v) { d.node.Turn(v.get<float>()); }},
    {"size", [](Draft& d, const Json& v) { d.look.size = ReadPair(v); }},
    {"inset", [](Draft& d, const Json& v) { d.inset = ReadPair(v); }},
    {"pivot", [](Draft& d, const Json& v) { d.look.pivot = ReadSide(v); }},
    {"color", [](Draft& d, const Json& v) { d.node.SetColor(d.ReadColor(v)); }},
    {"radius", [](Draft& d, const Json& v) { d.look.radius = v.get<float>(); }},
    {"fill", [](Draft& d, const Json& v) { ReadFill(d, v, /*isRadial=*/false); }},
    {"radial", [](Draft& d, const Json& v) { ReadFill(d, v, /*isRadial=*/true); }},
    {"border", ReadBorder},
    {"shadow", ReadShadow},
    {"picture", [](Draft& d, const Json& v) { d.look.sprite = ReadPicture(v); }},
    {"text", ReadText},
    {"fontSize", ReadFontSize},
    {"lineHeight", [](Draft& d, const Json& v) { d.look.textStyle.lineHeight = v.get<float>(); }},
    {"ink", [](Draft& d, const Json& v) { d.look.textStyle.ink = d.ReadColor(v); }},
    {"halo", [](Draft& d, const Json& v) { d.look.textStyle.halo = d.ReadColor(v); }},
    {"icon", [](Draft& d, const Json& v) { d.look.textStyle.icon = ReadPicture(v); }},
    {"align", [](Draft& d, const Json& v) { d.look.textStyle.align = ReadSide(v); }},
    {"fit",
     [](Draft& d, const Json& v) {
         // A lone number is the width, with 0 for the height: 200 becomes {200, 0}, where ReadPair
         // alone would give {200, 200}.
         d.look.textStyle.fit = v.is_number() ? ReadPair(v) * Vec2{1, 0} : ReadPair(v);
     }},
    {"wrap", [](Draft& d, const Json& v) { d.look.textStyle.wraps = v.get<bool>(); }},
    {"rich", [](Draft& d, const Json& v) { d.look.textStyle.isRich = v.get<bool>(); }},
};

class Builder {
public:
    explicit Builder(const TemplateSource& source) : source(source) {}

    std::unique_ptr<Node> Build(Json flat, const Rect& parentArea, int depth = 0) {
        TemplateBudget::CheckDepth(depth);
        auto node = std::make_unique<Node>(flat.value("name", ""));
        const std::size_t outer = place.size();
        // Grows on the way down and is cut back after a node succeeds, not when one throws, so
        // Parse finds the path to the failing node in it.
        place += "/" + node->Name();
        // Must come before ReadKeys, which has no reader for "children" and would refuse it.
        std::vector<Json> children = source.TakeChildren(flat);
        ReadKeys(flat, *node, parentArea);
        // The area is that of the look ReadKeys has just set, so children can be placed and inset
        // against the finished size of this node.
        for (Json& child : children) node->Adopt(Build(std::move(child), node->GetLook().Area(), depth + 1));
        place.resize(outer);
        return node;
    }

    // How far the building came.
    std::string place;

private:
    void ReadKeys(const Json& flat, Node& node, const Rect& parentArea) {
        Draft draft{source, node};
        // The default ink, set before the loop so that an "ink" key replaces it.
        draft.look.textStyle.ink = draft.ReadColor("text");
        for (const auto& [key, value] : flat.items()) {
            try {
                const auto reader = readers.find(key);
                if (reader == readers.end()) throw std::runtime_error("不明なキーです");
                // A null counts as a key that was not written. A parameter can thus switch a key
                // off by being null.
                if (!value.is_null()) reader->second(draft, value);
            } catch (const std::exception& failure) {
                throw std::runtime_error("\"" + key + "\": " + value.dump() + ": " + failure.what());
            }
        }
        // The inset is taken from both sides: [20, 10] in a parent of 400 by 300 gives 360 by 280.
        // It replaces a written "size", whichever was read first.
        if (draft.inset) draft.look.size = parentArea.Size() - *draft.inset * 2;
        // Text without a "fit" of its own keeps to the node's size. This has to follow the inset,
        // which may just have changed that size.
        if (flat.value("fit", Json()).is_null()) draft.look.textStyle.fit = draft.look.size;
        // The anchor picks a point of the parent's area, and "at" is counted from there. In a
        // parent of 400 by 300 centred on 0, "topLeft" is (-200, 150), and "at" [10, -20] then
        // gives (-190, 130).
        const Vec2 origin = parentArea.Centre() + parentArea.Size() * draft.anchor * 0.5f;
        node.SetPosition({origin.x + draft.at.x, origin.y + draft.at.y, draft.at.z});
        node.SetLook(std::move(draft.look));
    }

    const TemplateSource& source;
};

}  // namespace

ObjectTemplate Template::Load(const std::string& path) {
    static std::map<std::string, ObjectTemplate> loaded;
    // The entry is made before there is a tree. When the file is missing or Parse throws it stays
    // null, and the next call tries again; a finished tree is shared by later callers.
    ObjectTemplate& tree = loaded[path];
    if (tree) return tree;
    if (const auto text = Resources::Read(path + ".json")) tree = Parse(path, *text);
    return tree;
}

ObjectTemplate Template::Parse(const std::string& path, const std::string& text) {
    // Outside the try, because the handler needs its place. The source it refers to is already
    // destroyed there, so nothing but the place may be used.
    std::optional<Builder> builder;
    try {
        const TemplateSource source(path, text);
        Json root = source.Flatten(source.Root());
        // Set after flattening, so it wins over a name written in the file or in a piece. A path
        // without a slash is used whole, as npos + 1 is 0.
        root["name"] = path.substr(path.rfind('/') + 1);
        return builder.emplace(source).Build(std::move(root), {});
    } catch (const std::exception& failure) {
        const std::string place = builder ? builder->place : "";
        throw std::runtime_error("Template:「" + path + ".json」" + place + " " + failure.what());
    }
}
