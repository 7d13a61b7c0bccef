// Templates: trees of nodes written in JSON. assets/Layout/README.md describes the format.
#pragma once

#include <memory>
#include <string>

#include "engine/Node.h"

// A tree outside the scene, from which copies are made with Clone.
using ObjectTemplate = std::shared_ptr<const Node>;

// A broken template throws, naming its file and the place.
namespace Template {

// From the resource folder, as "Layout/Title/Layout_Title"; null when there is none. Read once.
ObjectTemplate Load(const std::string& path);

// The root node is named after the last part of `path`.
ObjectTemplate Parse(const std::string& path, const std::string& text);

}  // namespace Template
