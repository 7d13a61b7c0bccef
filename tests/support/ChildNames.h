// The children of a node, as tests compare them.
#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"

// From far to near.
inline std::vector<std::string> ChildNames(const Node& node) {
    std::vector<std::string> names;
    for (const auto& child : node.Children()) names.push_back(child->Name());
    return names;
}
