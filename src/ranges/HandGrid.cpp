/*
 * Names the hands of the grid and lists them in both reading orders; each table is built on the
 * first call and shared by reference from then on.
 */
#include "ranges/HandGrid.h"

namespace HandGrid {

namespace {

// The stronger rank, the one with the smaller index, comes first: row 0, column 1 is AKs, and row
// 1, column 0 is AKo.
std::string NameAt(int row, int column) {
    if (row == column) return {ranks[row], ranks[row]};
    if (row < column) return {ranks[row], ranks[column], 's'};
    return {ranks[column], ranks[row], 'o'};
}

Names MakeCells() {
    Names cells;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) cells[row][column] = NameAt(row, column);
    }
    return cells;
}

std::vector<std::string> List(bool byRow) {
    std::vector<std::string> hands;
    for (int line = 0; line < size; ++line) {
        for (int i = 0; i < size; ++i) hands.push_back(byRow ? NameAt(line, i) : NameAt(i, line));
    }
    return hands;
}

}  // namespace

const Names& Cells() {
    // Being local, the table is ready even when another file's static initialiser asks for it, as
    // Setting::handList does.
    static const Names cells = MakeCells();
    return cells;
}

const std::vector<std::string>& RowByRow() {
    static const std::vector<std::string> hands = List(/*byRow=*/true);
    return hands;
}

const std::vector<std::string>& ColumnByColumn() {
    static const std::vector<std::string> hands = List(/*byRow=*/false);
    return hands;
}

}  // namespace HandGrid
