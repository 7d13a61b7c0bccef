/*
 * Clones the base cell once per index and shifts each clone from the place it was given.
 */
#include "framework/ListMaker.h"

#include "framework/Kelvo_CloneMaker.h"

std::vector<Handle<Node>> ListMaker::Make() const {
    baseObject->Hide();
    // Keeps the division and remainder below away from a column count of 0.
    const int columns = std::max(1, columnCount);
    std::vector<Handle<Node>> copies;
    for (int index = 0; index < listCount; ++index) {
        Node& copy = Kelvo_CloneMaker::Make(*baseObject, *parentTF);
        // With 3 columns, index 4 falls in column 1 and row 1: one width across and one height
        // down.
        const int column = index % columns, row = index / columns;
        copy.SetPosition(copy.Position() +
                         Vec3{width * static_cast<float>(column), -height * static_cast<float>(row)});
        copy.Show();
        copies.emplace_back(copy);
    }
    return copies;
}
