// A count of answers and of the right ones among them.
#pragma once

// In whole percent, rounded down; 0 of nothing. Integers, because in floats 53 of 100 comes out as 52.
constexpr int PercentOf(int count, int totalCount) {
    return totalCount == 0 ? 0 : static_cast<int>(count * 100LL / totalCount);
}

struct Score {
    int totalCount = 0;
    int totalCorrectCount = 0;

    void Add(bool isCorrect) {
        ++totalCount;
        if (isCorrect) ++totalCorrectCount;
    }
    int Percent() const { return PercentOf(totalCorrectCount, totalCount); }

    bool operator==(const Score&) const = default;
};
