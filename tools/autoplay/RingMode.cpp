// The mode "ring": one visit to the ring game.
#include "autoplay/Modes.h"
#include "driver/RingSteps.h"

namespace {

struct Options {
    int seats = 6;
    int position = 0;
};

}  // namespace

Play RingMode(CLI::App& command) {
    const auto options = std::make_shared<Options>();
    AddSeatOptions(command, options->seats, options->position);

    return [options](Driver& driver, int count) {
        // A table of two offers no "Unfixed", so there the default is the button.
        RingSteps::Start(driver, options->seats,
                         options->seats == 2 ? std::max(1, options->position) : options->position);
        RingSteps::PlayHands(driver, count);
    };
}
