// Plays the ring game through its panel. The computer seats are steered by the cards that they are given.
#pragma once

#include "ranges/Setting.h"
#include "ringgame/CardNames.h"
#include "ringgame/GameMaster.h"
#include "store/UserData.h"
#include "support/AppTest.h"
#include "ui/Screens.h"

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

    static std::string Panel(const std::string& path) { return "UI/Right/Bet/" + path; }
    void AwaitTurn() {
        this->RunUntil([this] { return this->CanTap(Panel("ButtonLeft/ClickTarget")); }, "the player's turn");
    }
    void Fold() { this->Tap(Panel("ButtonLeft/ClickTarget")); }
    void Call() { this->Tap(Panel("ButtonCenter/ClickTarget")); }
    void Bet() { this->Tap(Panel("ButtonRight/ClickTarget")); }
    void QuickBet(const std::string& colour) { this->Tap(Panel("Button" + colour + "/ClickTarget")); }
    void DragKnob(float distance) {
        AwaitTurn();
        const Vec2 knob = this->CentreOf(Panel("Slider/BetSlider"));
        this->Drag(knob, knob + Vec2{distance, 0});
    }
    void GoAllIn() {
        DragKnob(300);
        Bet();
    }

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
