// The controller of the ring game: it plays hand after hand, and asks the player through the action panel.
#pragma once

#include <string>
#include <vector>

#include "cards/Deck.h"
#include "ringgame/PokerTable.h"

class GameMaster : public Kelvo_Behaviour {
public:
    enum StreetId : int { preFlop, flop, turn, river };

    // The hand that the player is dealt every time, as "AKs"; empty for random cards.
    static inline std::string fixHand;
    // Amounts are shown in big blinds, here and in the drills.
    static inline bool chipViewBBMode = false;
    // The player's result over the finished hands of this visit.
    static inline int chipPlusMinus = 0;

    // The running hand, as the computer opponent and the hand history see it.
    static inline PokerTable::Players players;
    static inline std::vector<Card> board;
    static inline int smallBlindPlayer = 0;
    static inline int bigBlindPlayer = 0;
    static inline int nowStreetId = preFlop;
    static inline int nowBetCount = 0;  // bets and raises on this street; the big blind counts as one
    // The seat that bet or raised last on each street, or 0.
    static inline int preFlopRaiserNumber = 0;
    static inline int flopRaiserNumber = 0;
    static inline int turnRaiserNumber = 0;

    // Builds the table, opens a session of the hand history and starts the first hand.
    void Initialize();

    // "25", or "2.5BB" in the big-blind view. A `bigBlind` of 0 stands for the table's.
    static std::string GetChipCountString(int chips, int bigBlind = 0);
    // The same with a sign, for what was won or lost.
    static std::string GetResultString(int chips, int bigBlind = 0);

    // The seats still in the hand from this one to the button, both included. The button itself has 0, and
    // before the flop the blinds have the two values below.
    static int GetButtonDistanse(int playerId);
    static constexpr int smallBlindDistance = -1;
    static constexpr int bigBlindDistance = -2;
    // The seat bet or raised last on the street before.
    static bool isOriginalRaiser(int playerId);
    // Nothing is bet yet, and that raiser comes after this seat.
    static bool isDonkPosition(int playerId);

private:
    // GameMaster.cpp: the flow of a hand.
    void StartNewGame();
    Routine Game();
    void PostBlinds();
    Routine Deal();
    static int GetFixHandNumber(int handNumber);
    static std::string GetFixHandSuit(int handNumber);
    Routine PreFlop();
    Routine FlopTurnRiver();
    Routine Street();
    void RecordAction() const;
    static bool IsStreetEnd(bool isAllPlayerActioned);
    static void CollectBets();
    static void PayLastSeat();
    Routine ShowDown();
    static void PayPot(int potNumber, bool isLast);
    static void CountResult();
    void GameEnd();
    static Routine Pause(float seconds);

    // GameMaster_Positions.cpp
    static int* RaiserOf(int streetId);
    static int PreviousRaiser();

    // GameMaster_View.cpp
    static void ViewBoard();
    static void ViewPot();
    void ViewData() const;
    void ChipViewChange();

    // GameMaster_Panel.cpp. Every amount is the total that the player's bet on this street comes to.
    void BindPanel();
    void BindHold(Node& target, RoutineHandle& running, Routine (GameMaster::*hold)());
    void PlayerAction();
    void Decide(Holdem::ActionType action);
    static void NextGameButton();
    void SliderReset();
    void OfferQuickBets();
    static int GetMinimumBetSize();
    void SetSliderAmount(int amount);
    void SetSliderPosition();
    void SliderClickLeft();
    void SliderClickRight();
    Routine SliderLeftLongTap();
    Routine SliderRightLongTap();
    Routine RepeatWhileHeld(void (GameMaster::*step)());
    Routine SliderButtonLongTap();

    // The ends of the knob's track.
    static constexpr float sliderLeftSideX = -77;
    static constexpr float sliderRightSideX = 170;

    static inline Handle<Node> layoutTF;
    static inline Deck deck;
    static inline bool jumpToNextGame = false;  // the rest of this hand runs without pauses

    int handCount = 0;  // begun in this visit
    int nowActionPlayer = 0;
    int lastActionPlayer = 0;  // closes the first pass of a betting round
    Holdem::ActionType playerActionType = Holdem::ActionType::Thinking;

    int sliderAmount = 0;
    int sliderAmountMin = 0;
    int sliderAmountMax = 0;
    std::string checkOrCallString;
    std::string betOrRaiseString;
    RoutineHandle sliderLeftLongTapRoutine;
    RoutineHandle sliderRightLongTapRoutine;
    RoutineHandle sliderButtonLongTapRoutine;
};
