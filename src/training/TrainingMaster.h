// What the two drills share: the run of a visit, hand after hand, and the panels of the training screen.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ranges/Setting.h"
#include "ringgame/PokerTable.h"

// A drill sits on a child of the screen's root. One question runs StartNewGame, Game, PreFlop, Street,
// PlayerAction, and with the player's tap Judge.
class TrainingMaster : public Kelvo_Behaviour {
public:
    // Begins a visit: seats the players, starts a session and deals the first hand.
    void Initialize();

protected:
    using ActionType = Holdem::ActionType;

    static constexpr int noOpener = 0;

    // What the range books are asked for, in position numbers.
    struct Spot {
        int position = 0;
        int openPlayerPosition = noOpener;
    };

    // Empties the result table and starts a session of the log.
    virtual void BeginVisit() = 0;
    virtual bool IsReviewAsked() const = 0;

    // These two obey the choices made on the title.
    virtual int PositionAfter(int position) const = 0;
    virtual std::vector<int> OpenersAt(int position) const = 0;

    virtual Range RangeAt(Spot spot) const = 0;
    virtual HandPool ReviewPoolAt(Spot spot) const = 0;

    // Leads from the deal into Street.
    virtual Routine PreFlop() = 0;
    Routine Street();

    // The result table's list for the player's hand at the current spot.
    virtual std::vector<bool>& Verdicts() = 0;
    virtual void SaveLog(bool isCorrect) const = 0;
    virtual void CheckTrophy() const = 0;
    // The history's first line.
    virtual std::string Describe(ActionType answer) const = 0;

    PokerPlayer& Hero() const { return *players.at(heroSeat); }
    static std::map<int, HandAnswers> EmptyAnswersByPosition();
    static const std::string& WordFor(ActionType action);

    Spot spot;  // of the hand on the table
    int handCount = 0;
    int correctCount = 0;
    int incorrectCount = 0;

private:
    // The hand: TrainingMaster.cpp
    void StartNewGame();
    Routine Game();
    Spot SpotAfter(int position) const;
    Spot NextSpot() const;
    bool HasHandToReview() const;
    Routine Deal(std::string hand);
    Routine Pause(int beats) const;
    void ActForOpponent(int seat);
    void PlayerAction();
    void Judge(ActionType actionType);
    bool CanWinTrophy() const;

    // The panels: TrainingMaster_Panels.cpp
    Node& At(const std::string& path) const;
    void HidePanels();
    void ShowNoHand();
    void OfferAnswers();
    void ShowVerdict(ActionType actionType, bool isCorrect);
    void ClearVerdict();
    void History(ActionType actionType, bool isCorrect);
    void ViewPot();
    void ViewData();
    void NowTrophy();

    Handle<Node> layoutTF;
    PokerTable::Players players;
    PokerTable::Blinds blinds;

    // Fixed for the visit: the drill plays on for a moment after Exit has switched the review off.
    bool isReview = false;
    std::map<int, HandPool> alreadyHand;  // by position, whoever opened

    RangeEntry answerKey;  // of the player's hand
    bool awaitsAnswer = false;
};
