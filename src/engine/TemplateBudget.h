// Bounds what one template may unfold to. A bundle's comes from outside, and a few lines of pieces,
// parameters and repeats can ask for more memory, stack or time than there is.
#pragma once

#include "base/Json.h"

// Every operation throws when its bound is passed.
class TemplateBudget {
public:
    // Of values within values, and of nodes within nodes.
    static void CheckDepth(int depth);

    void Spend(std::size_t bytes);
    void SpendNode();
    // Pays for a copy that will lie `depth` levels down in another value.
    Json Copy(const Json& value, int depth = 0);

private:
    void SpendOn(const Json& value, int depth);

    std::size_t bytesLeft = 16 << 20;
    int nodesLeft = 8'000;
};
