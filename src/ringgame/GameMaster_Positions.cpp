// Where a seat stands in the running hand, which is what the computer opponent goes by.
#include "ranges/Setting.h"
#include "ringgame/GameMaster.h"

int GameMaster::GetButtonDistanse(int playerId) {
    if (playerId == Setting::buttonPosition) return 0;
    if (nowStreetId == preFlop && playerId == bigBlindPlayer) return bigBlindDistance;
    if (nowStreetId == preFlop && playerId == smallBlindPlayer) return smallBlindDistance;

    int distance = 0;
    for (const int seat : PokerTable::SeatsFrom(playerId)) {
        if (players.at(seat)->isActive) ++distance;
        if (seat == Setting::buttonPosition) break;
    }
    return distance;
}

bool GameMaster::isOriginalRaiser(int playerId) {
    return playerId == PreviousRaiser();
}

bool GameMaster::isDonkPosition(int playerId) {
    // After the flop the highest position number acts first.
    const int raiser = PreviousRaiser();
    return Setting::nowBetAmount() <= 0 && raiser != 0 &&
           Setting::PositionOfSeat(playerId) > Setting::PositionOfSeat(raiser);
}

// Null for a street whose raiser is not kept.
int* GameMaster::RaiserOf(int streetId) {
    switch (streetId) {
        case preFlop: return &preFlopRaiserNumber;
        case flop: return &flopRaiserNumber;
        case turn: return &turnRaiserNumber;
        default: return nullptr;
    }
}

int GameMaster::PreviousRaiser() {
    const int* const raiser = RaiserOf(nowStreetId - 1);
    return raiser ? *raiser : 0;
}
