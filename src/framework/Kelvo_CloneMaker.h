// Copies a node that serves as a pattern.
#pragma once

#include "engine/Node.h"

struct Kelvo_CloneMaker {
    // The copy has the pattern's local position and scale under `parent`, and is turned as the pattern is
    // in the scene.
    static Node& Make(const Node& pattern, Node& parent);
};
