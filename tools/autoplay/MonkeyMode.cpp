// The mode "monkey": random events through the whole application.
#include <fmt/core.h>

#include "autoplay/Modes.h"
#include "driver/Monkey.h"
#include "platform/Device.h"
#include "platform/ServerAddresses.h"

namespace {

// The keys are what --platform accepts and also what its help and check list; the values are what
// Device::kind becomes.
const std::map<std::string, PlatformKind> platforms = {
    {"desktop", PlatformKind::Desktop},
    {"browser", PlatformKind::Browser},
    {"android", PlatformKind::Android},
    {"ios", PlatformKind::iOS},
};

void PrintReached(const Monkey& monkey) {
    constexpr const char* row = "{:>9} {:>9}  {}\n";
    fmt::print(row, "English", "Japanese", "events that ended on");
    for (const auto& [name, visits] : monkey.Reached())
        fmt::print(row, visits.english, visits.japanese, name);
}

}  // namespace

Play MonkeyMode(CLI::App& command) {
    // The check lets through only keys of the map, so at() finds what it is given. Device::kind is
    // set while the command line is read, and so before the play starts.
    command
        .add_option_function<std::string>(
            "--platform", [](const std::string& name) { Device::kind = platforms.at(name); },
            "The kind of device to pose as")
        ->check(CLI::IsMember(platforms));
    // The help text is put together when the command is set up, so it names the address in force
    // before --server is read.
    command.add_option_function<std::string>(
        "--server", [](const std::string& origin) { ServerAddresses::current = ServerAddresses::At(origin); },
        "The local server, if it is not at " + ServerAddresses::current.logServer);

    return [](Driver& driver, int count) {
        Monkey monkey(driver);
        monkey.Play(count);
        PrintReached(monkey);
    };
}
