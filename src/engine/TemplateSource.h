// The writing aids of the template format: imports, named colours, pieces, parameters and repeats.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"
#include "engine/TemplateBudget.h"

class TemplateSource {
public:
    TemplateSource(const std::string& path, const std::string& text);

    // The file's top node, not yet flattened.
    const Json& Root() const { return root; }

    // A node with its pieces and their parameters worked in.
    Json Flatten(Json node) const;

    // The children of a flattened node, each flattened: repeats unrolled, those of one name merged.
    std::vector<Json> TakeChildren(Json& node) const;

    // The colour code that `name` stands for, or `name` itself.
    const std::string& ColorCode(const std::string& name) const;

    // What a file defines: the files that it imports, its colours and its pieces.
    struct Definitions {
        std::vector<std::string> imports;
        std::map<std::string, std::string> colors;
        std::map<std::string, Json> pieces;
    };

private:
    // An argument that a piece does not declare is handed on to the pieces that it is built on.
    Json Expand(Json node, const Json& inherited, std::set<std::string>& declared, int depth) const;
    void Import(const std::string& path);
    // Imports first, so that the file's own definitions replace theirs.
    void Use(const Definitions& file);

    mutable TemplateBudget budget;
    Json root;
    const Definitions own;
    std::set<std::string> imported;
    // Those that this template uses, which `pieces` points into.
    std::vector<std::shared_ptr<const Definitions>> importedFiles;
    std::map<std::string, const Json*> pieces;
    std::map<std::string, std::string> colors;
};
