// The writing aids of the template format: imports, named colours, pieces, parameters and repeats.
#pragma once

#include <map>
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

private:
    // An argument that a piece does not declare is handed on to the pieces that it is built on.
    Json Expand(Json node, const Json& inherited, std::set<std::string>& declared, int depth) const;
    void Import(const std::string& path);
    void TakeDefinitions(Json& file);

    mutable TemplateBudget budget;
    Json root;
    std::set<std::string> imported;
    std::map<std::string, Json> pieces;
    std::map<std::string, std::string> colors;
};
