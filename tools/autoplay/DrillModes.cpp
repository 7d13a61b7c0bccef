// The modes "opening" and "threebet": one visit to a drill.
#include "autoplay/Modes.h"
#include "base/Random.h"
#include "driver/DrillSteps.h"

namespace {

using ActionType = Holdem::ActionType;

// By the value of --answer, the answers to draw from.
const std::map<std::string, std::vector<ActionType>> answers = {
    {"fold", {ActionType::Fold}},
    {"call", {ActionType::Call}},
    {"raise", {ActionType::Bet}},
    {"random", {ActionType::Fold, ActionType::Call, ActionType::Bet}},
};

struct Options {
    DrillSteps::Choice choice;
    std::string answer = "random";
};

Play DrillMode(CLI::App& command, bool isThreeBet) {
    // Parsing fills the options only after this function has returned. The shared pointer, which
    // the returned function holds a copy of, keeps them alive until the visit is played.
    const auto options = std::make_shared<Options>(Options{.choice = {.isThreeBet = isThreeBet}});
    AddSeatOptions(command, options->choice.seats, options->choice.position);
    command.add_option("--opener", options->choice.opener, "The three-bet drill's opener; 0 is Unfixed")
        ->check(CLI::Range(0, 6));
    // Only keys of the map are let in, so at() below finds its list.
    command.add_option("--answer", options->answer, "What to answer")->check(CLI::IsMember(answers));

    return [options](Driver& driver, int count) {
        DrillSteps::Start(driver, options->choice);
        // Each answer is drawn anew; from a list of one it is the same every time.
        for (int i = 0; i < count; ++i) DrillSteps::Answer(driver, Random::Pick(answers.at(options->answer)));
    };
}

}  // namespace

// No option sets the drill, so the flag passed here decides it.
Play OpeningMode(CLI::App& command) {
    return DrillMode(command, /*isThreeBet=*/false);
}

Play ThreeBetMode(CLI::App& command) {
    return DrillMode(command, /*isThreeBet=*/true);
}
