/*
 * Resolves what a template may write in short form: imports, named colours, pieces with
 * parameters, repeats and conditions. The constructor takes the definitions out of the file and
 * gathers them with the imported ones, later names replacing earlier ones. Flatten then merges the
 * pieces a node uses into plain keys, and TakeChildren does the same for its children, one level
 * at a time as the caller goes down the tree. Copies and filled-in texts are charged to one budget
 * for the whole template, so nested repeats cannot grow without bound.
 */
#include "engine/TemplateSource.h"

#include "platform/Resources.h"

namespace {

constexpr const char* sharedStyles = "Layout/Shared/Styles";
constexpr int deepestPiece = 16;
constexpr std::size_t longestFile = 64 << 10;

Json ParseFile(const std::string& path, const std::string& text) {
    if (text.size() > longestFile) throw std::runtime_error(path + ".json が長すぎます");
    // Returning true keeps the parsed value; the callback serves to stop deep nesting while the
    // text is still being parsed.
    const auto checkDepth = [](int depth, Json::parse_event_t, const Json&) {
        TemplateBudget::CheckDepth(depth);
        return true;
    };
    try {
        return Json::parse(text, checkDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& failure) {
        // Names this path because it may be an import, while Template::Parse names the template.
        throw std::runtime_error(path + ".json: " + failure.what());
    }
}

// Removes a member and gives its value, or null.
Json Take(Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    Json value = std::move(*found);
    object.erase(found);
    return value;
}

// "$name" becomes the parameter's value, whatever its kind; "${name}" within a text becomes its text.
void Substitute(Json& value, const Json& parameters, TemplateBudget& budget, int depth = 0) {
    if (value.is_structured()) {
        for (Json& inner : value) Substitute(inner, parameters, budget, depth + 1);
        return;
    }
    if (!value.is_string()) return;
    auto& text = value.get_ref<std::string&>();
    if (text.find('$') == std::string::npos) return;
    if (const auto whole = parameters.find(text.substr(1));
        text.front() == '$' && whole != parameters.end()) {
        // `text` lies inside `value` and is gone after this assignment, hence the return. The copy
        // is not searched for further parameters.
        value = budget.Copy(*whole, depth);
        return;
    }
    for (const auto& [name, parameter] : parameters.items()) {
        const std::string mark = "${" + name + "}";
        // Charged even when the mark does not occur, since the search takes time too.
        budget.Spend(text.size() + mark.size());
        for (std::size_t at = 0; (at = text.find(mark, at)) != std::string::npos;) {
            const std::string filling =
                parameter.is_string() ? parameter.get<std::string>() : parameter.dump();
            budget.Spend(text.size() + filling.size());
            text.replace(at, mark.size(), filling);
            // Goes on behind the filling, so one that contains its own mark cannot loop for ever.
            // With n = 3, "Lv ${n}" becomes "Lv 3" and the search resumes at 4.
            at += filling.size();
        }
    }
}

// The members of `top` replace those of `base`, except that children are added.
void Overlay(Json& base, Json top) {
    for (auto& [key, value] : top.items()) {
        if (key != "children") {
            // A null replaces as well, which lets a node remove a key that its piece sets:
            // ReadKeys skips nulls.
            base[key] = std::move(value);
            continue;
        }
        for (Json& child : value) base[key].push_back(std::move(child));
    }
}

std::vector<Json> Unroll(Json node, TemplateBudget& budget) {
    const Json items = Take(node, "repeat");
    // Without "repeat" the node passes through uncopied. An empty list gives no nodes.
    if (items.is_null()) return {std::move(node)};
    const Json step = Take(node, "step");
    const Json columns = Take(node, "columns");

    std::vector<Json> copies;
    for (const Json& item : items) {
        Json copy = budget.Copy(node);
        // An object's members become parameters by their own names; an item of another kind is
        // reached as "$item".
        Substitute(copy, item.is_object() ? item : Json{{"item", item}}, budget);
        if (!step.is_null()) {
            const int index = static_cast<int>(copies.size());
            // With 3 columns, index 4 lands in column 1, row 1. Without "columns" both counts
            // equal the index, so the step is a straight line in any direction. The lower bound of
            // 1 avoids a division by zero.
            const int column = columns.is_null() ? index : index % std::max(1, columns.get<int>());
            const int row = columns.is_null() ? index : index / std::max(1, columns.get<int>());
            // A written "at" is kept as the starting point, since emplace does not replace it. It
            // may come from the item, as the substitution is already done.
            Json& at = copy.emplace("at", Json{0, 0}).first.value();
            at.at(0) = at.at(0).get<float>() + step.at(0).get<float>() * static_cast<float>(column);
            at.at(1) = at.at(1).get<float>() + step.at(1).get<float>() * static_cast<float>(row);
        }
        copies.push_back(std::move(copy));
    }
    return copies;
}

TemplateSource::Definitions TakeDefinitions(Json& file) {
    TemplateSource::Definitions definitions;
    for (const Json& path : Take(file, "import")) definitions.imports.push_back(path.get<std::string>());
    // Held in variables because items() only refers to its value, and before C++23 a temporary
    // would be gone when the loop runs.
    Json fileColors = Take(file, "colors"), filePieces = Take(file, "define");
    for (const auto& [name, code] : fileColors.items()) definitions.colors[name] = code.get<std::string>();
    for (auto& [name, piece] : filePieces.items()) definitions.pieces[name] = std::move(piece);
    return definitions;
}

// Every template imports the shared styles, and most import more, so each file is read only once as long
// as its text stays the same.
std::shared_ptr<const TemplateSource::Definitions> DefinitionsOf(const std::string& path,
                                                                 const std::string& text) {
    struct Read {
        std::string text;
        std::shared_ptr<const TemplateSource::Definitions> definitions;
    };
    static std::map<std::string, Read> files;
    Read& file = files[path];
    if (!file.definitions || file.text != text) {
        Json parsed = ParseFile(path, text);
        // Replaces the entry without touching sources that still hold the old definitions through
        // their shared pointer.
        file = {text, std::make_shared<const TemplateSource::Definitions>(TakeDefinitions(parsed))};
    }
    return file.definitions;
}

// "if" drops a node when its value is null or false.
bool TakeCondition(Json& node) {
    // Asked first because Take gives null for a missing key too, and null means drop here. A 0
    // keeps the node, as it is not equal to false in JSON.
    if (!node.contains("if")) return true;
    const Json condition = Take(node, "if");
    return !condition.is_null() && condition != false;
}

}  // namespace

TemplateSource::TemplateSource(const std::string& path, const std::string& text)
    : root(ParseFile(path, text)), own(TakeDefinitions(root)) {
    Import(sharedStyles);
    Use(own);
}

void TemplateSource::Import(const std::string& path) {
    // Marked before the file is read, so files that import each other come to an end.
    if (!imported.insert(path).second) return;
    const auto text = Resources::Read(path + ".json");
    if (!text) throw std::runtime_error(path + ".json がありません");
    // The shared pointer is kept because `pieces` points into these definitions.
    Use(*importedFiles.emplace_back(DefinitionsOf(path, *text)));
}

void TemplateSource::Use(const Definitions& file) {
    // Imports first, so that a file's own colours and pieces win over those it imports.
    for (const std::string& path : file.imports) Import(path);
    for (const auto& [name, code] : file.colors) colors[name] = code;
    for (const auto& [name, piece] : file.pieces) pieces[name] = &piece;
}

Json TemplateSource::Flatten(Json node) const {
    std::set<std::string> declared;
    // Copied before the node is moved away, to find arguments that no piece declares, such as a
    // misspelt name. A "with" inside a piece is not checked this way.
    const Json arguments = node.is_object() ? node.value("with", Json::object()) : Json::object();
    Json flat = Expand(std::move(node), Json::object(), declared, 0);
    for (const auto& [name, value] : arguments.items()) {
        if (!declared.contains(name)) throw std::runtime_error("with \"" + name + "\" は使われません");
    }
    return flat;
}

Json TemplateSource::Expand(Json node, const Json& inherited, std::set<std::string>& declared,
                            int depth) const {
    if (!node.is_object()) throw std::runtime_error("ノードではありません: " + node.dump());
    if (depth > deepestPiece) throw std::runtime_error("use が循環しています");
    const Json names = Take(node, "use");
    if (names.is_null()) return node;
    Json arguments = Take(node, "with");
    // What the user of a piece passes wins over what the piece itself writes in its "with".
    for (const auto& [name, value] : inherited.items()) arguments[name] = value;

    Json flat = Json::object();
    // A single name works like a list of one, since iterating over a plain JSON value yields that
    // value once.
    for (const Json& name : names) {
        const auto found = pieces.find(name.get<std::string>());
        if (found == pieces.end()) throw std::runtime_error("use " + name.dump() + " は定義されていません");
        Json piece = budget.Copy(*found->second), parameters = Take(piece, "params");
        // Each piece starts from the full arguments. Those it declares are taken out, and the rest
        // go on to the pieces it uses in turn.
        Json handedOn = budget.Copy(arguments);
        for (auto& [key, value] : parameters.items()) {
            declared.insert(key);
            // Asked of the arguments first, so that a passed null replaces the default while a
            // missing one leaves it.
            if (arguments.contains(key)) value = Take(handedOn, key.c_str());
        }
        // Before the expansion, so parameters may also appear in the piece's own "use" and "with".
        if (!parameters.is_null()) Substitute(piece, parameters, budget);
        Overlay(flat, Expand(std::move(piece), handedOn, declared, depth + 1));
    }
    // Last, so the node's own keys win over its pieces, and later pieces over earlier ones. Its
    // children follow theirs.
    Overlay(flat, std::move(node));
    return flat;
}

std::vector<Json> TemplateSource::TakeChildren(Json& node) const {
    std::vector<Json> children;
    for (Json& written : Take(node, "children")) {
        for (Json& copy : Unroll(std::move(written), budget)) {
            // Comes after unrolling, so a condition can depend on the repeated item. A dropped
            // copy costs no node.
            if (!TakeCondition(copy)) continue;
            budget.SpendNode();
            Json child = Flatten(std::move(copy));
            // Compared after flattening, as the name may come from a piece. A child named like an
            // earlier one alters it in place: a piece's "Title" with fontSize 20 and the node's
            // own with 30 give one child with 30. Copies of a "repeat" need differing names, or
            // none, to stay apart.
            const auto namesake = std::find_if(children.begin(), children.end(), [&child](const Json& other) {
                return child.contains("name") && other.contains("name") &&
                       other.at("name") == child.at("name");
            });
            if (namesake == children.end()) {
                children.push_back(std::move(child));
            } else {
                Overlay(*namesake, std::move(child));
            }
        }
    }
    return children;
}

const std::string& TemplateSource::ColorCode(const std::string& name) const {
    const auto found = colors.find(name);
    // An unknown name is returned as it came, so colour codes pass through. The reference is then
    // to the argument and lives no longer than it.
    return found == colors.end() ? name : found->second;
}
