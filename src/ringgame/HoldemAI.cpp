/*
 * Chooses the computer opponent's action on each street from its cards and the state that
 * GameMaster keeps in statics: the board, the bet count, and the seat's position. Before the flop
 * a hand is looked up in a score table and compared with thresholds for the situation. Later
 * streets go by draws and made hands, with some chance in the betting. The answer is only a kind
 * of action, without an amount, and Call also stands for a check when nothing is bet.
 */
#include "ringgame/HoldemAI.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "base/Random.h"
#include "ranges/HandGrid.h"
#include "ringgame/GameMaster.h"

namespace {

using ActionType = Holdem::ActionType;

// Laid out like the hand grid: suited hands above the diagonal, offsuit ones below.
// clang-format off
constexpr int scoreGrid[HandGrid::size][HandGrid::size] = {
    // A    K    Q    J    T    9    8    7    6    5    4    3    2
    {100,  90,  80,  60,  50,  50,  50,  40,  40,  40,  40,  40,  40 },  // A
    { 90,  90,  70,  40,  40,  50,  40,  30,  30,  30,  30,  30,  30 },  // K
    { 80,  70,  80,  50,  40,  30,  30,  30,  20,  20,  20,  20,  20 },  // Q
    { 60,  50,  50,  80,  50,  40,  20,  20,  20,  20,  20,  20,  20 },  // J
    { 50,  50,  30,  50,  80,  50,  20,  20,  20,  10,  10,   0,   0 },  // T
    { 50,  40,  30,  30,  30,  80,  50,  20,  20,  10,   0,   0,   0 },  // 9
    { 50,  30,  20,  10,  10,  30,  80,  50,  20,  10,   0,   0,   0 },  // 8
    { 50,  30,  20,  10,  10,  10,  30,  70,  30,  20,   0,   0,   0 },  // 7
    { 50,  30,  10,   0,   0,   0,   0,  20,  70,  30,  20,   0,   0 },  // 6
    { 30,  30,  10,   0,   0,   0,   0,   0,  20,  60,  30,   0,   0 },  // 5
    { 30,  30,   0,   0,   0,   0,   0,   0,   0,   0,  60,  10,   0 },  // 4
    { 30,  30,   0,   0,   0,   0,   0,   0,   0,   0,   0,  50,  10 },  // 3
    { 30,  30,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,  50 },  // 2
};
// clang-format on

// The lowest scores that raise and that call.
struct Thresholds {
    // One above the top score of 100, so no hand reaches it. A threshold left unset therefore
    // rules that action out.
    static constexpr int never = 101;

    int raise = never;
    int call = never;
};

// A score below both thresholds folds. In the big blind, call = 0 lets every hand stay in.
// Elsewhere, apart from the small blind, a hand raises or folds, and needs a higher score the
// further the seat is from the button.
Thresholds InUnraisedPot(int distance) {
    if (distance == GameMaster::bigBlindDistance) return {.raise = 40, .call = 0};
    if (distance == GameMaster::smallBlindDistance) return {.raise = 30, .call = 20};
    if (distance == 0) return {.raise = 30};
    if (distance <= 2) return {.raise = 40};
    return {.raise = distance <= 4 ? 50 : 60};
}

Thresholds AgainstOneRaise(int distance) {
    if (distance == GameMaster::bigBlindDistance) return {.raise = 70, .call = 20};
    if (distance == GameMaster::smallBlindDistance) return {.raise = 50};
    // Up to two seats from the button, scores from 50 to 79 call. Further away only 80 and above
    // plays on, by raising.
    return {.raise = 80, .call = distance <= 2 ? 50 : Thresholds::never};
}

// The big blind counts as the first bet, so 1 means an unraised pot and 2 a single raise. From 5
// on, a hand either raises with 90 or more or folds.
Thresholds PreFlopThresholds(int betCount, int distance) {
    if (betCount <= 0) return {};
    switch (betCount) {
        case 1: return InUnraisedPot(distance);
        case 2: return AgainstOneRaise(distance);
        case 3: return {.raise = 90, .call = 70};
        case 4: return {.raise = 90, .call = 80};
        default: return {.raise = 90};
    }
}

bool OneIn(int chances) {
    return Random::Range(0, chances) == 0;
}

bool IsFacingBet() {
    return GameMaster::nowBetCount != 0;
}

// Call costs nothing when there is no bet, so a weak hand folds only when facing one.
ActionType CheckOrFold() {
    return IsFacingBet() ? ActionType::Fold : ActionType::Call;
}

// The raiser of the street before goes on betting one time in `chances`, whatever it holds.
bool KeepsBetting(int playerId, int chances) {
    return !IsFacingBet() && GameMaster::isOriginalRaiser(playerId) && OneIn(chances);
}

bool NotesDraw(int playerId, const std::vector<Card>& hand) {
    // With both draws at once, the straight draw is the one named in the log.
    const int straightRanks = Holdem::IsStraightDraw(hand, GameMaster::board);
    if (straightRanks == 0 && !Holdem::IsFlushDraw(hand, GameMaster::board)) return false;
    Log::Info(fmt::format("プレイヤー{}　（{}{}だな）", playerId,
                          straightRanks > 0 ? "ストレートドロー" : "フラッシュドロー", straightRanks));
    return true;
}

ActionType OnFlop(int playerId, const std::vector<Card>& hand) {
    // Checks to the raiser of the street before. isDonkPosition holds only while nothing is bet,
    // so Call is free here.
    if (GameMaster::isDonkPosition(playerId)) return ActionType::Call;
    if (KeepsBetting(playerId, 2)) return ActionType::Bet;
    if (NotesDraw(playerId, hand)) return ActionType::Call;

    const Holdem::Role role = Holdem::GetRoleNumber(hand, GameMaster::board);
    if (role == Holdem::HighCard) return CheckOrFold();
    if (role == Holdem::OnePair) return ActionType::Call;
    // Two pairs or better bet when nothing is bet and raise a single bet half the time. From the
    // second bet on they only call, so this rule cannot keep a raising war going.
    const bool bets = !IsFacingBet() || (GameMaster::nowBetCount == 1 && OneIn(2));
    return bets ? ActionType::Bet : ActionType::Call;
}

ActionType OnLateStreet(int playerId, const std::vector<Card>& hand, bool hasCardToCome) {
    if (GameMaster::isDonkPosition(playerId)) return ActionType::Call;
    if (KeepsBetting(playerId, 3)) return ActionType::Bet;
    // Unlike on the flop, a draw no longer pays for the next card: it checks, or folds to a bet.
    if (hasCardToCome && NotesDraw(playerId, hand)) return CheckOrFold();

    // One pair is not enough here, though it calls on the flop.
    if (Holdem::GetRoleNumber(hand, GameMaster::board) < Holdem::TwoPairs) return CheckOrFold();
    return IsFacingBet() ? ActionType::Call : ActionType::Bet;
}

}  // namespace

// Built once from the grid, one name per cell. Above the diagonal both cards get the same suit,
// elsewhere different ones: K9 suited comes from row K, column 9 and scores 50, while K9 offsuit
// comes from row 9, column K and scores 40.
const std::map<std::string, int> HoldemAI::PreFlopRangeScore = [] {
    std::map<std::string, int> scores;
    for (int row = 0; row < HandGrid::size; ++row) {
        for (int column = 0; column < HandGrid::size; ++column) {
            const Card first{Card::NumberOf(HandGrid::ranks[row]), "s"};
            const Card second{Card::NumberOf(HandGrid::ranks[column]), column > row ? "s" : "h"};
            scores[GetHandName(first, second)] = scoreGrid[row][column];
        }
    }
    return scores;
}();

std::string HoldemAI::GetHandName(Card card1, Card card2) {
    // The stronger card goes first, so a hand has the same name whichever card was dealt first.
    // The table is built with this function too, which keeps its keys and the lookups alike.
    if (card1.strength() < card2.strength()) std::swap(card1, card2);
    return fmt::format("{}-{}{}", card1.number, card2.number, card1.suit == card2.suit ? "s" : "");
}

PlayerAction HoldemAI::PreFlop(int playerId, const std::vector<Card>& hand, int) {
    const Thresholds from =
        PreFlopThresholds(GameMaster::nowBetCount, GameMaster::GetButtonDistanse(playerId));
    const int score = PreFlopRangeScore.at(GetHandName(hand.at(0), hand.at(1)));
    // Raising is tested first, as a score that raises usually passes the call threshold too. In
    // the big blind against one raise, a score of 50 misses 70 but reaches 20, so it calls.
    if (score >= from.raise) return {ActionType::Bet};
    return {score >= from.call ? ActionType::Call : ActionType::Fold};
}

PlayerAction HoldemAI::Flop(int playerId, const std::vector<Card>& hand, int) {
    return {OnFlop(playerId, hand)};
}

PlayerAction HoldemAI::Turn(int playerId, const std::vector<Card>& hand, int) {
    return {OnLateStreet(playerId, hand, /*hasCardToCome=*/true)};
}

PlayerAction HoldemAI::River(int playerId, const std::vector<Card>& hand, int) {
    return {OnLateStreet(playerId, hand, /*hasCardToCome=*/false)};
}
