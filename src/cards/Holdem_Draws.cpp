// Draws and the nuts, found by asking the evaluator about made-up cards.
#include <algorithm>
#include <bit>
#include <stdexcept>

#include "cards/CardCounts.h"
#include "cards/Holdem.h"

namespace {

// The hole cards are two of the five, so a flush or a straight needs three on the board.
constexpr int neededOnBoard = 3;

Holdem::Role RoleWith(Holdem::Cards hand, Holdem::Cards board, const Card& probe) {
    return Holdem::GetRoleNumber(hand, board, {&probe, 1});
}

// Goes through strength() because the ace is number 1, for which RankBit would shift by -1.
RankSet BitOfNumber(int number) {
    return RankBit(Card{number}.strength());
}

// Tries the hole cards that an opponent might hold against one seat's hand.
class NutsTest {
public:
    NutsTest(Holdem::Cards hand, Holdem::Cards board)
        : hand(hand), board(board), mine(Holdem::RoleStrength(hand, board)) {
        onBoard.Add(board);
        visible = onBoard;
        visible.Add(hand);
        // Index 0 of Suits() is the cards without a suit, hence i + 1. A board of five can have
        // three cards of one suit only, so the first found will do.
        for (std::size_t i = 0; i < Card::suits.size() && flushSuit.empty(); ++i) {
            if (onBoard.Suits()[i + 1].count < neededOnBoard) continue;
            flushSuit = Card::suits[i];
            visibleOfFlushSuit = visible.Suits()[i + 1].ranks;
        }
    }

    // For each role, rules out the hands that could beat it. Three of a kind needs a pocket pair
    // because otherwise the board is paired and a full house is possible.
    bool Holds(Holdem::Role role) const {
        switch (role) {
            case Holdem::RoyalFlush: return true;
            case Holdem::StraightFlush: return !LosesToSuited();
            case Holdem::FourOfAKind: return !LosesToSuited() && !LosesWithQuads();
            case Holdem::FullHouse: return !LosesToSuited() && !LosesToPair(anyRank) && !LosesToUnpaired();
            case Holdem::Flush: return !LosesToSuited() && !IsBoardPaired();
            case Holdem::Straight: return flushSuit.empty() && !IsBoardPaired() && !LosesToUnpaired();
            case Holdem::ThreeOfAKind:
                return IsPocketPair() && !IsStraightPossible() && flushSuit.empty() && !LosesToPair(anyRank);
            default: return false;
        }
    }

private:
    static constexpr RankSet anyRank = ~0u;

    bool IsPocketPair() const { return hand[0].number == hand[1].number; }
    bool IsBoardPaired() const { return onBoard.AtLeast(2) != 0; }

    bool IsStraightPossible() const {
        constexpr unsigned fiveInARow = 0b11111;
        for (unsigned ranks = WithLowAce(onBoard.AtLeast(1)); ranks != 0; ranks >>= 1) {
            // Three ranks within five in a row leave two for the hole cards: 4 7 8 lacks 5 and 6.
            // Windows that run past the ace add nothing, as ten to ace has already covered their
            // cards.
            if (std::popcount(ranks & fiveInARow) >= neededOnBoard) return true;
        }
        return false;
    }

    bool LosesTo(int first, int second, const std::string& suit) const {
        const Card probe[] = {{first, suit}, {second, suit}};
        // Strictly more, so a tie still counts as the nuts.
        return Holdem::RoleStrength(probe, board) > mine;
    }

    bool LosesToTwoOf(RankSet ranks, const std::string& suit) const {
        for (int first = Card::ace; first <= Card::king; ++first) {
            for (int second = first + 1; second <= Card::king; ++second) {
                const RankSet both = BitOfNumber(first) | BitOfNumber(second);
                if ((ranks & both) == both && LosesTo(first, second, suit)) return true;
            }
        }
        return false;
    }

    // A rank has one card of the flush suit, so the ranks of that suit in sight are excluded.
    bool LosesToSuited() const { return !flushSuit.empty() && LosesToTwoOf(~visibleOfFlushSuit, flushSuit); }
    // Without a suit the probe adds nothing to a flush in a real suit, which is left to
    // LosesToSuited.
    bool LosesToUnpaired() const { return LosesToTwoOf(anyRank, ""); }

    bool LosesToPair(RankSet ranks) const {
        // Four cards share a rank, so an opponent can hold two of it only while at most two are in
        // sight.
        const RankSet twoUnseen = ranks & ~visible.AtLeast(3);
        for (int number = Card::ace; number <= Card::king; ++number) {
            if ((twoUnseen & BitOfNumber(number)) != 0 && LosesTo(number, number, "")) return true;
        }
        return false;
    }

    bool LosesWithQuads() const {
        const bool hasAce = hand[0].number == Card::ace || hand[1].number == Card::ace;
        if (onBoard.AtLeast(4) != 0 && !hasAce) return true;
        return IsPocketPair() && LosesToPair(onBoard.Exactly(2));
    }

    // Views of the caller's cards, which have to outlive this object.
    Holdem::Cards hand, board;
    int mine;
    CardCounts onBoard, visible;
    std::string flushSuit;
    RankSet visibleOfFlushSuit = 0;
};

}  // namespace

int Holdem::IsStraightDraw(Cards hand, Cards board) {
    if (GetRoleNumber(hand, board) == Straight) return 0;
    int ranks = 0;
    for (int number = Card::ace; number <= Card::king; ++number) {
        // In mixed suits, 5 6 7 8 counts the 4 and the 9, and 5 6 8 9 only the 7.
        if (RoleWith(hand, board, {number, "s"}) == Straight) ++ranks;
    }
    return ranks;
}

bool Holdem::IsFlushDraw(Cards hand, Cards board) {
    // An ace already held works too: for a flush the evaluator counts cards, so the probe is one
    // more.
    return std::any_of(Card::suits.begin(), Card::suits.end(), [&](const char* suit) {
        return RoleWith(hand, board, {Card::ace, suit}) == Flush;
    });
}

bool Holdem::IsNuts(Cards hand, Cards board) {
    // NutsTest reads both hole cards by index.
    if (hand.size() < 2) throw std::out_of_range("手札が 2 枚ありません");
    return NutsTest(hand, board).Holds(GetRoleNumber(hand, board));
}
