// Lays out copies of a cell in a grid, row by row from the cell's own place.
#pragma once

#include <vector>

#include "engine/Node.h"

struct ListMaker {
    int listCount = 0;
    Handle<Node> baseObject;
    Handle<Node> parentTF;
    int columnCount = 1;
    float width = 0;   // from one column to the next
    float height = 0;  // from one row down to the next

    // Hides `baseObject` and gives the shown copies by index.
    std::vector<Handle<Node>> Make() const;
};
