// A table whose seats the test itself moves: the ring game's template, with no hand running.
#pragma once

#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutController.h"
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"
#include "support/AppTest.h"
#include "support/CardNames.h"
#include "ui/Screens.h"

class TableTest : public AppTest {
protected:
    TableTest() { LaunchIn("English"); }

    void SitDown(int seats, int button) {
        Kelvo_LayoutController::TF->DestroyChildren();
        Node& screen = Kelvo_LayoutController::TF->Adopt(Kelvo_Asset::Instantiate(Screens::game));
        Setting::playerCount = seats;
        players = PokerTable::SeatPlayers(screen);
        PokerTable::ReadyHand(screen, players, button);
    }

    PokerPlayer& Seat(int seat) const { return *players.at(seat); }

    PokerTable::Players& players = GameMaster::players;
};
