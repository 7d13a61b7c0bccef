/*
 * Decides who is asked in a drill, which hand comes up and how an answer is judged. Positions run
 * from 1, the button, up to the player count; with more than two players the highest is the small
 * blind and the one below it the big blind. DrawHand picks a hand name, CardsOf turns it into
 * cards, and IsRight and Frequency judge the answer against the range entry.
 */
#include "training/DrillRules.h"

#include <algorithm>

#include "base/Random.h"

using ActionType = Holdem::ActionType;

namespace {

struct SplitPool {
    HandPool toPlay;
    HandPool toFold;
};

SplitPool SplitUnasked(const HandPool& pool, const Range& range, const HandPool& asked) {
    SplitPool split;
    for (const std::string& hand : pool) {
        if (std::find(asked.begin(), asked.end(), hand) != asked.end()) continue;
        (range.At(hand).IsInRange() ? split.toPlay : split.toFold).push_back(hand);
    }
    return split;
}

// Wraps from the last position to 1. With six players and 5 skipped, 4 leads to 6 and 6 to 1; a
// start from 0 gives 1.
int NextPositionBut(int skipped, int playerCount, int position) {
    const int next = position % playerCount + 1;
    return next == skipped ? next % playerCount + 1 : next;
}

}  // namespace

int DrillRules::NeverOpens(int playerCount) {
    return playerCount == 2 ? 2 : playerCount - 1;
}

int DrillRules::NeverFacesARaise(int playerCount) {
    return playerCount == 2 ? 1 : playerCount - 2;
}

int DrillRules::NextOpeningPosition(int playerCount, int position) {
    return NextPositionBut(NeverOpens(playerCount), playerCount, position);
}

int DrillRules::NextThreeBetPosition(int playerCount, int position) {
    return NextPositionBut(NeverFacesARaise(playerCount), playerCount, position);
}

std::vector<int> DrillRules::OpenersBefore(int playerCount, int position) {
    constexpr int button = 1;
    if (playerCount == 2) return {button};

    const int smallBlind = playerCount, bigBlind = playerCount - 1;
    std::vector<int> openers;
    // Seats act from the highest number below the big blind down to the button, then the small
    // blind. Of six players, position 2 gets {3, 4}, position 6 gets {1, 2, 3, 4}, and the big
    // blind at 5 gets {1, 2, 3, 4, 6}.
    for (int opener = position < bigBlind ? position + 1 : button; opener < bigBlind; ++opener)
        openers.push_back(opener);
    if (position == bigBlind) openers.push_back(smallBlind);
    return openers;
}

std::string DrillRules::DrawHand(const HandPool& pool, const Range& range, HandPool& asked) {
    SplitPool split = SplitUnasked(pool, range, asked);
    // A range that plays or folds the whole pool leaves one side empty even after the reset. Then
    // `asked` is cleared at each draw, and the same hand may come twice in a row.
    if (split.toPlay.empty() || split.toFold.empty()) {
        asked.clear();
        split = SplitUnasked(pool, range, asked);
    }
    std::string hand = Random::Pick(split.toPlay.empty() ? split.toFold : split.toPlay);
    const bool hasBothKinds = !split.toPlay.empty() && !split.toFold.empty();
    if (hasBothKinds && Random::Range(0, 2) == 1) hand = Random::Pick(split.toFold);
    asked.push_back(hand);
    return hand;
}

std::array<Card, 2> DrillRules::CardsOf(const std::string& hand) {
    std::vector<std::string> suits(Card::suits.begin(), Card::suits.end());
    const std::string firstSuit = Random::Pick(suits);
    // Without the first suit in the list, the second pick must differ, so a pair such as "AA"
    // never yields the same card twice.
    std::erase(suits, firstSuit);
    const std::string otherSuit = Random::Pick(suits);
    return {Card{Card::NumberOf(hand.at(0)), firstSuit},
            Card{Card::NumberOf(hand.at(1)), hand.ends_with('s') ? firstSuit : otherSuit}};
}

// A mixed hand has two right answers.
bool DrillRules::IsRight(ActionType answer, RangeEntry hand) {
    switch (answer) {
        // Any raise share makes a bet right, whatever the level: a Call hand with percentage 30
        // accepts both Bet and Call.
        case ActionType::Bet: return hand.level == RangeLevel::Raise || hand.percentage > 0;
        case ActionType::Call: return hand.level == RangeLevel::Call;
        default: return hand.level == RangeLevel::Fold;
    }
}

int DrillRules::Frequency(ActionType answer, RangeEntry hand) {
    if (!IsRight(answer, hand)) return 0;
    // A saved range may hold any number.
    const int raiseShare = hand.level == RangeLevel::Raise ? 100 : std::clamp(hand.percentage, 0, 100);
    return answer == ActionType::Bet ? raiseShare : 100 - raiseShare;
}
