// autoplay runs the real application headless and plays it by pointer events alone. It leaves the game's own
// files in the data folder, and fails when the game logs an error or stalls.
#include <set>

#include "autoplay/Modes.h"
#include "base/Log.h"
#include "platform/headless/Headless.h"

namespace {

// One row is one subcommand. setUp registers the mode's own options on it and returns the play
// that will use them.
struct Mode {
    const char* name;
    const char* description;
    Play (*setUp)(CLI::App& command);
};

constexpr Mode modes[] = {
    {"opening", "Answer hands of the opening drill", OpeningMode},
    {"threebet", "Answer hands of the three-bet drill", ThreeBetMode},
    {"ring", "Play hands of the ring game", RingMode},
    {"monkey", "Tap, drag and wait at random, and list the screens reached", MonkeyMode},
};

struct Options {
    std::string dataFolder;
    std::uint64_t seed = 1;
    int count = 100;
    Play play;
};

// CLI11 keeps references into options and writes to them while it parses, so the object must
// outlive the parse. The modes share these fields, since just one subcommand is chosen.
void AddMode(CLI::App& program, const Mode& mode, Options& options) {
    CLI::App& command = *program.add_subcommand(mode.name, mode.description);
    command.add_option("--data-dir", options.dataFolder, "The folder for the player's data")->required();
    command.add_option("--seed", options.seed, "The same seed plays the same game");
    command.add_option("--count", options.count, "How many to play")->check(CLI::NonNegativeNumber);
    // setUp runs here, as the capture is made, so every mode has its options registered before the
    // parse. The callback runs for the chosen subcommand alone, which is how its play ends up in
    // options.
    command.callback([&options, play = mode.setUp(command)] { options.play = play; });
}

bool Run(const Options& options) {
    bool isSound = true;
    std::set<std::string> printed;  // each message once: a monkey runs into the tap guards all the time
    Log::SetSink([&](Log::Level level, std::string_view message) {
        // A repeated error still counts, because this test comes before the one that drops
        // messages already printed.
        if (level == Log::Level::Error) isSound = false;
        if (level != Log::Level::Info && printed.emplace(message).second) Log::Print(level, message);
    });
    try {
        Headless::SetUp(options.dataFolder, options.seed);
        // The driver goes out of scope before the sink is removed, so errors logged while the
        // application closes count too.
        Driver driver;
        driver.Launch();
        options.play(driver, options.count);
    } catch (const std::exception& failure) {
        // Goes through the sink above, so a stall or a failed set-up turns the result to failure
        // like an error from the game.
        Log::Error(failure.what());
    }
    // The sink refers to locals of this function and must not outlive them.
    Log::SetSink({});
    return isSound;
}

}  // namespace

void AddSeatOptions(CLI::App& command, int& seats, int& position) {
    command.add_option("--seats", seats, "The size of the table")->check(CLI::IsMember({2, 3, 6}));
    command.add_option("--position", position, "The player's position number; 0 is Unfixed")
        ->check(CLI::Range(0, 6));
}

int main(int argc, char** argv) {
    CLI::App program("Plays Dexhall without a display, starting at the title.", "autoplay");
    // Subcommands copy these defaults when they are added, so this comes before AddMode. It makes
    // the help show the starting value of an option.
    program.option_defaults()->always_capture_default();
    program.require_subcommand(1);
    Options options;
    for (const Mode& mode : modes) AddMode(program, mode, options);
    // Returns from main by itself on a bad command line or on --help, so Run sees complete
    // options.
    CLI11_PARSE(program, argc, argv);
    return Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
