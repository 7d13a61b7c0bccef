// The desktop edition's command line, and the environment variables that stand in for it.
#pragma once

#include <optional>
#include <string>

struct Options {
    std::string dataFolder;
    int width = 1280;
    int height = 720;
    bool answerPaths = false;

    // Set when the command line has been dealt with already: help, the version or a mistake was printed.
    std::optional<int> exitCode;

    // Also fills in ServerAddresses::current.
    static Options Parse(int argc, char** argv);
};
