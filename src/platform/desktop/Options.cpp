/*
 * Turns the command line and the environment into an Options value. Parse fills in the defaults,
 * registers the options with CLI11 and lets it call back into the functions here. Sizes and the
 * data folder land in the returned value, but addresses go straight into ServerAddresses::current.
 * When exitCode is set, the caller should end the program with it.
 */
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/Strings.h"
#include "platform/Device.h"
#include "platform/ServerAddresses.h"

namespace fs = std::filesystem;

namespace {

constexpr int shortestSide = 180;
constexpr int longestSide = 8192;

// Only an absolute path counts: an unset, empty or relative value gives an empty path, which
// callers take as not set.
fs::path FolderInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : "";
}

fs::path UsualDataFolder() {
    if (const fs::path data = FolderInVariable("XDG_DATA_HOME"); !data.empty()) return data / "dexhall";
    fs::path home = FolderInVariable("HOME");
    // The user database is asked only when HOME gave nothing. If it has no entry either, home
    // stays empty and the result is relative to the working folder.
    if (const passwd* user = home.empty() ? getpwuid(getuid()) : nullptr) home = user->pw_dir;
    return home / ".local/share/dexhall";
}

// "log-server" is DEXHALL_LOG_SERVER.
std::string VariableFor(const std::string& option) {
    std::string name = "DEXHALL_";
    // toupper is undefined for negative values, hence the unsigned char.
    for (const unsigned char c : option) name += c == '-' ? '_' : static_cast<char>(std::toupper(c));
    return name;
}

// "1280x720" gives sides of 1280 and 720. With one part or three, or a part that is no number, the
// length becomes 0, which is below shortestSide and so ends in the same error as a side out of
// range.
void ReadSize(const std::string& text, Options& options) {
    const auto sides = Split(text, 'x');
    const auto side = [&](std::size_t index) {
        const int length = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
        if (length >= shortestSide && length <= longestSide) return length;
        throw CLI::ValidationError("--size", "give a width and a height from " +
                                                 std::to_string(shortestSide) + " to " +
                                                 std::to_string(longestSide) + ", as 1280x720");
    };
    options.width = side(0);
    options.height = side(1);
}

void AddAddress(CLI::App& app, const AddressSetting& setting) {
    const std::string option = std::string("--") + setting.name;
    // The function runs during parse, after AddAddress has returned, so it holds its own copy of
    // option. The setting may be held by reference, since it lives in a static table.
    const auto apply = [&setting, option](const std::string& url) {
        if (!setting.Apply(url)) throw CLI::ValidationError(option, url + " is no http or https address");
    };
    app.add_option_function<std::string>(option, apply, setting.description)
        ->type_name("URL")
        ->envname(VariableFor(setting.name))
        ->group("Addresses (by default all on " + ServerAddresses::current.logServer + ")");
}

}  // namespace

Options Options::Parse(int argc, char** argv) {
    Options options{.dataFolder = UsualDataFolder()};

    CLI::App app("Dexhall, a pre-flop trainer for no-limit hold'em.", "dexhall");
    app.get_formatter()->column_width(58);
    app.set_version_flag("--version", std::string("Dexhall ") + Device::version);
    // An empty string from the check means that the value is valid; other text is the error shown.
    app.add_option("--data-dir", options.dataFolder, "Where to keep the player's data")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "name a folder" : ""; })
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "The window's first size")
        ->type_name("WxH")
        ->default_str(std::to_string(options.width) + "x" + std::to_string(options.height));
    app.add_flag("--locate", options.answerPaths,
                 "For tests: answer each scene path on standard input with its pixel");
    // CLI11 calls back in this order, whatever the order on the command line.
    for (const AddressSetting& setting : AddressSetting::All()) AddAddress(app, setting);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and the version also arrive here as a ParseError. exit prints what is due and gives
        // 0 for those two, while its various error codes all become EXIT_FAILURE.
        options.exitCode = app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return options;
}
