// What the seat screens offer at each seat, by mode, range book and the custom ranges that are saved.
#pragma once

#include <string>

struct SeatOffer {
    bool isShown = true;
    bool isUsable = true;
    bool hasRangeButton = true;
    bool hasTrophy = true;
    bool isUncreated = false;  // the custom range that it needs is not saved

    // A seat for the player; `mode` is one of PlayMode.
    static SeatOffer ForPlayer(const std::string& mode, int playerCount, int position,
                               const std::string& rangeSource);
    // An opener against the player's `position`, which the three-bet book must hold.
    static SeatOffer ForOpener(int playerCount, int position, int opener, const std::string& rangeSource);
};
