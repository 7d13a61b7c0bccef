// Runs the game in a window.

#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/Device.h"
#include "platform/Host.h"
#include "platform/Resources.h"
#include "platform/Storage.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Window.h"
#include "platform/native/ProgramFolder.h"

namespace fs = std::filesystem;
using Timer = std::chrono::steady_clock;

namespace {

fs::path AssetsBesideProgram() {
    const fs::path folder = ProgramFolder() / "assets";
    if (!fs::is_directory(folder)) throw std::runtime_error("the folder " + folder.string() + " is missing.");
    return folder;
}

// One line of standard input; nothing when none is waiting.
std::optional<std::string> WaitingLine() {
    // With a timeout of 0, poll returns at once, so a frame is not held up when nobody has
    // written.
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    if (poll(&input, 1, 0) <= 0) return std::nullopt;
    std::string line;
    // Reading byte by byte leaves the lines after this one in the descriptor, where the next poll
    // sees them. A buffered read would take them out of its sight.
    for (char c; read(STDIN_FILENO, &c, 1) == 1; line += c) {
        if (c == '\n') return line;
    }
    return std::nullopt;
}

// Answers at most one path a frame, after that frame's Update. The flush matters when the output
// is a pipe, where a short answer would otherwise stay in the buffer while the reader waits.
void AnswerPath(const HostClient& client) {
    const auto path = WaitingLine();
    if (!path) return;
    const auto point = client.Locate(*path);
    fmt::print("{}\n", point ? fmt::format("{:.0f} {:.0f}", point->x, point->y) : "none");
    std::fflush(stdout);
}

void RunFrames(Window& window, HostClient& client, bool answerPaths) {
    window.ReportSize(client);
    Timer::time_point last = Timer::now(), due = last;
    while (window.DeliverEvents(client)) {
        const Timer::time_point now = Timer::now();
        client.Update(std::chrono::duration<double>(now - last).count());
        last = now;
        if (!window.IsMinimized() && client.Draw()) window.Present();
        if (answerPaths) AnswerPath(client);

        // A frame that presents nothing is not held back by the display. A late one is not made up for.
        const auto period = Timer::duration(std::chrono::seconds(1)) / std::max(client.TargetFrameRate(), 1);
        // At 60 frames a second, a frame that took 5 ms sleeps for about 12 more. One that took 40
        // ms is past its time, so due becomes now and the next period counts from there.
        due = std::max(due + period, Timer::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

// The order matters. The lock comes before Storage::Open, which deletes temporary files that
// another running game might still be writing. The client is made after Open, so that it can read
// saved files, and is destroyed before the window and the lock.
int RunHost(int argc, char** argv, std::function<std::unique_ptr<HostClient>()> makeClient) {
    const Options options = Options::Parse(argc, argv);
    if (options.exitCode) return *options.exitCode;
    try {
        Device::kind = PlatformKind::Desktop;
        Resources::SetFolder(AssetsBesideProgram());
        const FolderLock lock(options.dataFolder);
        Window window(options.width, options.height);
        Storage::Open(options.dataFolder);
        RunFrames(window, *makeClient(), options.answerPaths);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dexhall: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

// The files are on the disk already.
Storage::Copy Storage::OnChanged(int /*change*/) {
    return Storage::Copy::Made;
}
