/*
 * Seats the players and prepares each hand, keeping the button in Setting and the chips in Pot and
 * the seats, with no state of its own. SeatPlayers comes first; after that a hand needs ReadyHand
 * and then PostBlinds, since the blinds are counted from the button and are paid into bets that
 * ReadyHand has set to zero.
 */
#include "ringgame/PokerTable.h"

#include "cards/Pot.h"
#include "framework/Kelvo_CloneMaker.h"
#include "ranges/Setting.h"

// With six players, seat 2 gives 3 and seat 6 gives 6 % 6 + 1 = 1.
int PokerTable::SeatAfter(int seat) {
    return seat % Setting::playerCount + 1;
}

std::vector<int> PokerTable::SeatsFrom(int first) {
    std::vector<int> seats = {first};
    while (std::ssize(seats) < Setting::playerCount) seats.push_back(SeatAfter(seats.back()));
    return seats;
}

PokerTable::Players PokerTable::SeatPlayers(Node& screen) {
    Node& pattern = screen.Find("Player/Base");
    pattern.Hide();

    Players players;
    for (const auto& [seat, position] : Setting::playerPosition.at(Setting::playerCount)) {
        Node& copy = Kelvo_CloneMaker::Make(pattern, screen.Find("Player/Parent"));
        copy.SetName("Seat" + std::to_string(seat));
        copy.SetPosition(position);
        copy.Find("BetAmount").SetPosition(Setting::betAmountPosition.at(Setting::playerCount).at(seat));
        players[seat] = copy.Get<PokerPlayer>();
        players[seat]->Initialize(seat);
    }
    ResetStacks(players);
    screen.Find("Pot/TotalPot").Hide();
    Setting::buttonPosition = 0;
    return players;
}

void PokerTable::ResetStacks(const Players& players) {
    for (const auto& [seat, player] : players) player->SetStack(Setting::startChip);
}

int PokerTable::FixedButtonOr(int rotatedSeat) {
    return Setting::fixButtonPosition != Setting::unfixed ? Setting::fixButtonPosition : rotatedSeat;
}

void PokerTable::ReadyHand(Node& screen, const Players& players, int buttonSeat) {
    Pot::Initialize();
    // Must come before NewGameReady, whose position labels are worked out from the button.
    Setting::buttonPosition = buttonSeat;
    Node& button = screen.Find("Button/DealerButton");
    button.SetPosition(Setting::buttonImagePosition.at(Setting::playerCount).at(buttonSeat));
    button.Show();
    for (const auto& [seat, player] : players) player->NewGameReady();
}

PokerTable::Blinds PokerTable::PostBlinds(const Players& players) {
    // Heads-up, the button posts the small blind.
    const int small =
        Setting::playerCount == 2 ? Setting::buttonPosition : SeatAfter(Setting::buttonPosition);
    // Six players with the button on 6 give blinds on 1 and 2; two players with it on 2 give small
    // 2 and big 1.
    const int big = SeatAfter(small);
    players.at(big)->PayBrind(Setting::bigBlind);
    players.at(small)->PayBrind(Setting::smallBlind);
    return {small, big};
}

// A bet already moved to the pot must be cleared by NewStreet first, or it counts twice.
int PokerTable::ChipsOnTable(const Players& players) {
    int total = Pot::totalPotSize();
    for (const auto& [seat, player] : players) total += player->bettingAmount;
    return total;
}

void PokerTable::ShowPot(Node& screen, const std::string& amount) {
    screen.Find("Pot/TotalPot").Show();
    screen.Find("Pot/TotalPot/TotalPotCount").SetText(amount);
}
