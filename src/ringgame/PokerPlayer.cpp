/*
 * Keeps a seat's chips as two numbers, the stack and the bet on the running street, and redraws
 * both after each change. A computer seat's turn goes from Action to the decision for the street,
 * then to CarryOut, and ends in the public ActionCall, ActionBet or ActionFold. Calls and bets
 * show their icon first and then move chips in BetUpTo. Initialize comes once per seat,
 * NewGameReady before each deal, and NewStreet after the bets have been collected.
 */
#include "ringgame/PokerPlayer.h"

#include <fmt/core.h>

#include "base/Strings.h"
#include "cards/Pot.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "ringgame/HandAnimation.h"

namespace {

using ActionType = Holdem::ActionType;

constexpr const char* cardSlots[] = {"Hand1", "Hand2"};

// The icons of a bet and a raise stay for the rest of the hand.
constexpr const char* fadingIcons[] = {"Action/Icon_Fold", "Action/Icon_AllIn", "Action/Icon_Call",
                                       "Action/Icon_Check"};
constexpr float iconHoldSeconds = 0.9f;
constexpr float iconFadeSeconds = 0.3f;

constexpr int defaultRaiseFactor = 3;

std::string PositionLabel(int seat) {
    const std::string& name = Setting::NameOfPosition(Setting::PositionOfSeat(seat));
    return fmt::format("<color={}>{}</color>", seat == heroSeat ? "#e7ff42" : "#878787",
                       ReplaceAll(name, "UTG+", "UTG\n+"));
}

// Icons share their places, and the latest must not lie under an earlier one.
void ShowInFront(Node& icon) {
    Vec3 position = icon.Position();
    position.z = icon.Parent()->Children().back()->Position().z - 1;
    icon.SetPosition(position);
    icon.Show();
}

// Moves each piece of `owner` that `places` names by its place's position and gives it the place's scale.
void TakePlaces(Node& owner, const Node& places) {
    for (const auto& place : places.Children()) {
        Node& piece = owner.Find(place->Name());
        // Positions add up, so a piece at x 10 with a place at x 5 ends at 15, and a second run
        // would move it again; the scale is simply replaced.
        piece.SetPosition(piece.Position() + place->Position());
        piece.SetScale(place->Scale());
        TakePlaces(piece, *place);
    }
}

}  // namespace

void PokerPlayer::Initialize(int seat) {
    playerId = seat;
    playerName = seat == heroSeat ? "HERO" : fmt::format("AI_{}", seat - 1);
    if (seat == heroSeat) TakeHeroPlaces();
    HideCards();
    Find("BetAmount").Hide();
    Find("Name").SetText(playerName);
    GetNode().Show();
}

void PokerPlayer::SetStack(int chips) {
    chipCount = chips;
    ViewChipCount();
}

void PokerPlayer::NewGameReady() {
    isAllIn = false;
    isActive = true;
    hand.clear();
    NewStreet();
    HideCards();
    for (const auto& icon : Find("Action").Children()) icon->Hide();
    Find("WIN").Hide();
    Find("PlayerIconBase/Text").SetText(PositionLabel(playerId));
}

void PokerPlayer::PayBrind(int price) {
    chipCount -= price;
    // Assigned rather than added, because NewGameReady has left the street's bet at 0 by the time
    // a blind is paid.
    bettingAmount = price;
    ViewChipCount();
}

void PokerPlayer::DealCard(const Card& card) {
    hand.push_back(card);
    // The size already counts the new card: 1 picks Hand1 and 2 picks Hand2. Without the clearing
    // in NewGameReady, the next hand's cards would both go to Hand1.
    Find(cardSlots[hand.size() == 2 ? 1 : 0]).Get<HandAnimation>().DealAnimation(playerId, card);
}

void PokerPlayer::NewStreet() {
    // The bet is dropped, not returned to the stack, so its chips must have been counted into the
    // pot before this call.
    bettingAmount = 0;
    Find("PlayerBaseLight").Hide();
    ViewChipCount();
}

void PokerPlayer::ShowTurnLight() {
    Find("PlayerBaseLight").Show();
}

ActionType PokerPlayer::ActionCall() {
    const int level = Setting::nowBetAmount();
    Announce(level != 0 ? "Action/Icon_Call" : "Action/Icon_Check");
    BetUpTo(level);
    return ActionType::Call;
}

ActionType PokerPlayer::ActionBet(int amount) {
    const int level = Setting::nowBetAmount();
    // Amounts are totals for the street. By default a bet of 20 to face becomes 60, while with
    // nothing to face a pot of 90 gives 45; an odd pot rounds down.
    if (amount == defaultBet) amount = level != 0 ? defaultRaiseFactor * level : Pot::totalPotSize() / 2;
    Announce(level != 0 ? "Action/Icon_Raise" : "Action/Icon_Bet");
    BetUpTo(amount);
    return ActionType::Bet;
}

ActionType PokerPlayer::ActionFold() {
    isActive = false;
    HideCards();
    Announce("Action/Icon_Fold");
    return ActionType::Fold;
}

ActionType PokerPlayer::Action() {
    switch (GameMaster::nowStreetId) {
        case GameMaster::preFlop: return PreFlop();
        case GameMaster::flop: return Flop();
        case GameMaster::turn: return Turn();
        case GameMaster::river: return River();
        default: return ActionCall();
    }
}

ActionType PokerPlayer::PreFlop() {
    return CarryOut(HoldemAI::PreFlop(playerId, hand, bettingAmount));
}

ActionType PokerPlayer::Flop() {
    return CarryOut(HoldemAI::Flop(playerId, hand, bettingAmount));
}

ActionType PokerPlayer::Turn() {
    return CarryOut(HoldemAI::Turn(playerId, hand, bettingAmount));
}

ActionType PokerPlayer::River() {
    return CarryOut(HoldemAI::River(playerId, hand, bettingAmount));
}

ActionType PokerPlayer::CarryOut(PlayerAction decision) {
    switch (decision.actionType) {
        case ActionType::Bet: return ActionBet(defaultBet);
        case ActionType::Call: return ActionCall();
        // Any other decision folds, including the Thinking that a PlayerAction holds until it is
        // set.
        default: return ActionFold();
    }
}

void PokerPlayer::OpenHand() {
    for (std::size_t i = 0; i < std::size(cardSlots); ++i)
        Find(cardSlots[i]).Get<HandAnimation>().ShowFace(hand.at(i));
}

void PokerPlayer::AddStackByWin(int chips) {
    SetStack(chipCount + chips);
    Find("WIN").Show();
}

void PokerPlayer::ViewChipCount() {
    Find("Chip").SetText(chipCount > 0 ? GameMaster::GetChipCountString(chipCount)
                                       : "<color=#ff0000>All In</color>");
    Find("AllInGround").Show(chipCount <= 0);
    Find("BetAmount").Show(bettingAmount != 0);
    Find("BetAmount/Text").SetText(GameMaster::GetChipCountString(bettingAmount));
}

std::string PokerPlayer::GetHandName() const {
    // Strength decides the order, so a king dealt before an ace of the same suit still reads AKs.
    // A pair gets no suit letter.
    const auto [low, high] = std::minmax(
        hand.at(0), hand.at(1), [](const Card& a, const Card& b) { return a.strength() < b.strength(); });
    const std::string ranks = high.numberName() + low.numberName();
    if (high.number == low.number) return ranks;
    return ranks + (high.suit == low.suit ? "s" : "o");
}

// The player's cards are the largest thing on the table; the template says where that puts the rest.
void PokerPlayer::TakeHeroPlaces() {
    TakePlaces(GetNode(), Find("HeroPlaces"));
}

void PokerPlayer::HideCards() {
    for (const char* slot : cardSlots) Find(slot).Hide();
}

// Brings the street's bet to the amount, or to all that the seat has. With 900 behind and 100
// already in, 300 leaves 700 behind, while 1500 is cut to 1000 and puts the seat all in. An amount
// below the present bet would move chips back to the stack.
void PokerPlayer::BetUpTo(int amount) {
    const int total = chipCount + bettingAmount;
    bettingAmount = std::min(amount, total);
    SetStack(total - bettingAmount);
    if (chipCount > 0) return;
    isAllIn = true;
    // Comes after Announce, so this icon lies over the one for the call, bet or raise, and fades
    // on the timer that Announce started.
    ShowInFront(Find("Action/Icon_AllIn"));
}

void PokerPlayer::Announce(const char* icon) {
    ShowInFront(Find(icon));
    Find("PlayerBaseLight").Hide();
    IconAnimation();
}

void PokerPlayer::IconAnimation() {
    constexpr const char* tag = "IconAnimation";
    const auto setAlpha = [this](float alpha) {
        for (const char* icon : fadingIcons) Find(icon).SetColor(Color::White(alpha));
    };
    // An earlier fade still waiting or running would hide the new icon when it finished. It may
    // also have left the icons partly transparent, hence the return to full alpha.
    TaskCancel(tag);
    setAlpha(1);
    AddAnimationTask({.tag = tag,
                      .duration = iconFadeSeconds,
                      .waitTime = iconHoldSeconds,
                      .startValue = 1,
                      .endValue = 0,
                      .animationFunc = Kelvo_Easing::Linear,
                      .runningAction = setAlpha,
                      .finishAction = [this] {
                          for (const char* icon : fadingIcons) Find(icon).Hide();
                      }});
}
