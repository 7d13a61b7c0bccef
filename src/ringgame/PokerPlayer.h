// One seat of the table, in the ring game and in the drills: its chips, its cards and all that it shows.
#pragma once

#include <string>
#include <vector>

#include "cards/Holdem.h"
#include "framework/Kelvo_Behaviour.h"
#include "ringgame/HoldemAI.h"

// The player's own seat. The others follow clockwise.
inline constexpr int heroSeat = 1;

class PokerPlayer : public Kelvo_Behaviour {
public:
    // For ActionBet: three times the bet that stands, or else half the pot.
    static constexpr int defaultBet = 0;

    void Initialize(int seat);
    void SetStack(int chips);

    // The button has moved by now: the position label follows it.
    void NewGameReady();
    void PayBrind(int price);
    void DealCard(const Card& card);
    void NewStreet();

    // The turn light stays on until the seat acts.
    void ShowTurnLight();
    // A call of nothing is a check. Neither puts in more than the seat has.
    Holdem::ActionType ActionCall();
    Holdem::ActionType ActionBet(int amount);
    Holdem::ActionType ActionFold();
    // A computer seat's turn in the ring game: it decides and acts at once.
    Holdem::ActionType Action();

    void OpenHand();
    void AddStackByWin(int chips);
    void ViewChipCount();

    // "AKs", "T9o" or "QQ".
    std::string GetHandName() const;

    int chipCount = 0;      // not yet bet
    int bettingAmount = 0;  // in all, on the running street
    std::vector<Card> hand;
    bool isAllIn = false;
    bool isActive = false;  // has not folded
    std::string playerName;

private:
    Holdem::ActionType PreFlop();
    Holdem::ActionType Flop();
    Holdem::ActionType Turn();
    Holdem::ActionType River();
    Holdem::ActionType CarryOut(PlayerAction decision);

    void TakeHeroPlaces();
    void HideCards();
    void BetUpTo(int amount);
    void Announce(const char* icon);
    void IconAnimation();

    int playerId = 0;
};
