// Plays the ring game through its panel. The computer seats are steered by the cards that they are given.
#pragma once

#include "driver/RingSteps.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "support/CardNames.h"
#include "ui/Screens.h"

using RingSteps::Panel;

template <class Base>
class AtTheRingGame : public Base {
protected:
    static constexpr const char* trash = "7d 2c";    // never puts in a chip of its own will
    static constexpr const char* modest = "Qd 8c";   // defends the big blind
    static constexpr const char* monster = "Ad Ac";  // raises until it is all in

    void SitDown(int seats, int position, const std::string& hand = "") {
        Setting::playerCount = seats;
        Setting::fixButtonPosition = position;
        GameMaster::fixHand = hand;
        this->GoTo(Screens::game);
    }

    // Waits for the deal, and swaps the cards of seats 2, 3 ...
    void GiveOpponents(const std::vector<std::string>& hands) {
        for (const auto& seat : GameMaster::players)
            this->RunUntil([&] { return seat.second->hand.size() == 2; }, "the deal");
        int seat = heroSeat;
        for (const std::string& hand : hands) GameMaster::players.at(++seat)->hand = Cards(hand);
    }

    // Waits for the next cards and swaps the board, after the history has noted the real one.
    void GiveBoard(const std::string& names) {
        const std::vector<Card> cards = Cards(names);
        this->RunUntil([&] { return GameMaster::board.size() == cards.size(); }, names);
        GameMaster::board = cards;
    }

    void AwaitTurn() { RingSteps::AwaitTurn(*this); }
    void Fold() { RingSteps::Fold(*this); }
    void Call() { RingSteps::Call(*this); }
    void Bet() { RingSteps::Bet(*this); }
    void QuickBet(const std::string& colour) { RingSteps::QuickBet(*this, colour); }
    void DragKnob(float distance) { RingSteps::DragKnob(*this, distance); }
    void GoAllIn() { RingSteps::GoAllIn(*this); }

    // The log of the only session, once a hand has been saved.
    std::string AwaitLog() {
        this->RunUntil([] { return !UserData::SessionList.empty(); }, "the end of the hand");
        return UserData::LoadLogString(UserData::SessionList.front().first);
    }
};

class RingGameTest : public AtTheRingGame<AppTest> {
protected:
    RingGameTest() { LaunchIn("English"); }
};
