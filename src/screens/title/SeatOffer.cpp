#include "screens/title/SeatOffer.h"

#include <algorithm>

#include "ranges/OriginalRange.h"
#include "ranges/Setting.h"
#include "ranges/Setting3Bet.h"
#include "store/SettingValues.h"
#include "ui/Screens.h"

namespace {

// A seat that changes with every hand needs a whole custom set: as many ranges as the editor has slots.
constexpr int openingSlots = 5;
constexpr int threeBetSlots = 15;

constexpr SeatOffer closed{.isUsable = false, .hasRangeButton = false, .hasTrophy = false};

// The built-in book decides which spots can be drilled, whatever the range source.
const auto& ThreeBetSeats(int playerCount) {
    return Setting3Bet::rangeLevel.at(RangeSource::builtIn).at(playerCount);
}

bool IsUnsaved(const std::optional<RangeSlot>& slot) {
    return slot && !OriginalRange::IsSaved(*slot);
}

SeatOffer Uncreated(SeatOffer offer) {
    offer.isUsable = offer.hasRangeButton = false;
    offer.isUncreated = true;
    return offer;
}

bool HasEveryOpeningRange(int set) {
    int saved = 0;
    for (int position = 1; position <= RangeSlot::playerCount; ++position)
        saved += OriginalRange::IsSaved({set, RangeType::open, position});
    return saved >= openingSlots;
}

bool HasEveryThreeBetRange(int set) {
    int saved = 0;
    for (int position = 1; position <= RangeSlot::playerCount; ++position) {
        for (int opener = 1; opener <= RangeSlot::playerCount; ++opener)
            saved += OriginalRange::IsSaved({set, RangeType::threeBet, position, opener});
    }
    return saved >= threeBetSlots;
}

}  // namespace

SeatOffer SeatOffer::ForPlayer(const std::string& mode, int playerCount, int position,
                               const std::string& rangeSource) {
    const std::optional<int> set = OriginalRange::SetNumber(rangeSource);
    const bool isUnfixed = position == Setting::unfixed;
    if (mode == PlayMode::threeBetDrill) {
        // Ranges and trophies depend on the opener too, so they wait for the next screen.
        return {.isShown = !isUnfixed || !set || HasEveryThreeBetRange(*set),
                .isUsable = ThreeBetSeats(playerCount).contains(position),
                .hasRangeButton = false,
                .hasTrophy = false};
    }
    if (isUnfixed) return {.isShown = !set || HasEveryOpeningRange(*set)};

    // When all fold to the big blind, it has nothing to decide.
    const bool isBigBlind = Setting::positionName.at(playerCount).at(position) == "BB";
    const SeatOffer offer = mode == PlayMode::openingDrill && isBigBlind ? closed : SeatOffer{};
    return IsUnsaved(RangeSlot::ForOpening(playerCount, position, rangeSource)) ? Uncreated(offer) : offer;
}

SeatOffer SeatOffer::ForOpener(int playerCount, int position, int opener, const std::string& rangeSource) {
    const auto& openers = ThreeBetSeats(playerCount).at(position);
    const auto lacksRange = [&](int raiser) {
        return IsUnsaved(RangeSlot::ForThreeBet(playerCount, position, raiser, rangeSource));
    };
    if (opener == Setting::unfixed) {
        return {.isShown = std::none_of(openers.begin(), openers.end(),
                                        [&](const auto& spot) { return lacksRange(spot.first); }),
                .hasRangeButton = false};
    }
    if (!openers.contains(opener)) return closed;
    return lacksRange(opener) ? Uncreated({}) : SeatOffer{};
}
