/*
 * Turns a range into the hands worth asking about, and a drill's answers into the hands to ask
 * again.
 */
#include "ranges/Range.h"

#include <algorithm>

HandPool Range::QuestionPool() const {
    const auto isInRange = [this](int row, int column) {
        // Cells on the border have neighbours off the grid; these count as out of range instead of
        // being indexed.
        const bool isOnGrid = row >= 0 && row < HandGrid::size && column >= 0 && column < HandGrid::size;
        return isOnGrid && At(HandGrid::Cells()[row][column]).IsInRange();
    };
    HandPool pool;
    for (int column = 0; column < HandGrid::size; ++column) {
        for (int row = 0; row < HandGrid::size; ++row) {
            // With only AA in range, the pool is AA, AKo, AKs. Each cell is tested once, so no
            // hand appears twice.
            if (isInRange(row, column) || isInRange(row - 1, column) || isInRange(row + 1, column) ||
                isInRange(row, column - 1) || isInRange(row, column + 1)) {
                pool.push_back(HandGrid::Cells()[row][column]);
            }
        }
    }
    return pool;
}

IncorrectMarks::IncorrectMarks(const HandAnswers& answers) {
    for (const std::string& hand : HandGrid::ColumnByColumn()) {
        const std::vector<bool>& verdicts = answers.at(hand);
        // One wrong verdict is enough, however many right ones there are; a hand with no verdicts
        // is not marked.
        if (std::find(verdicts.begin(), verdicts.end(), false) != verdicts.end()) hands.push_back(hand);
    }
}
