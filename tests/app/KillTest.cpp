// Kills a real process of the game at random moments while it saves. DEXHALL_KILLS sets how often.
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <numeric>
#include <regex>
#include <set>

#include "base/Json.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "platform/Storage.h"
#include "platform/native/ProgramFolder.h"
#include "store/UserData.h"
#include "support/DataTest.h"

using namespace testing;

namespace {

// The game runs as a child process that is killed for real, while the test reads the folder only
// between rounds.
class Killing : public DataTest {
protected:
    using Files = std::map<std::string, std::string>;

    // The blow falls a random moment after the game has begun to write a file.
    void PlayAndKill(const std::string& mode, int seed) const {
        // The watch is set before the game starts, so its first new file cannot slip by.
        const int watch = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watch, dataFolder.c_str(), IN_CREATE);
        const pid_t game = StartAutoplay({mode, "--data-dir", dataFolder, "--seed", std::to_string(seed)});
        // Waits for up to ten batches of new files. One read may take in several events, so more
        // files than that can have been created. When nothing happens for a minute the loop gives
        // up, and the kill follows all the same.
        for (int writes = Random::Range(1, 10); writes > 0; --writes) {
            pollfd wait{.fd = watch, .events = POLLIN};
            char events[1024];
            if (poll(&wait, 1, /*timeout=*/60'000) != 1 || read(watch, events, sizeof events) <= 0) break;
        }
        // Draws the upper bound first, a power of two from 1 to 4096 microseconds, then the wait
        // below it. Very short waits thus come up far more often than in an even draw.
        usleep(Random::Range(0, 1 << Random::Range(0, 12)));
        // SIGKILL cannot be caught, so the game gets no chance to finish a save.
        kill(game, SIGKILL);
        int status = 0;
        // Once this returns the process is gone and writes nothing more, so the folder can be
        // read.
        waitpid(game, &status, 0);
        close(watch);
        // A game that had already ended shows up here by its status: nothing was cut off, and the
        // round would prove nothing.
        EXPECT_TRUE(KilledBySignal(SIGKILL)(status)) << "it ended by itself";
    }

    // Starts the game again on the folder, and gives what it finds there. Whatever the game does not save is
    // left over, as the temporary file of a save that the blow cut off.
    Files RestartAndRead(std::map<std::string, std::size_t>& leftOvers) const {
        // Holds what the latest restart found, not a sum over the rounds.
        leftOvers.clear();
        // Copies with ".damaged" and a number match too. They land among the files, where the test
        // rejects them by name, and not among the leftovers.
        static const std::regex savedName(
            R"((Preferences\.json|trophyData\.txt|SessionList\.txt|(Session)?Log_\w+\.txt)(\.damaged\d+)?)");
        // The storage is opened before the folder is listed, so what counts as left over is what
        // remains after a new start.
        Storage::Open(dataFolder);
        Files files;
        for (const std::string& name : FileNames()) {
            if (std::regex_match(name, savedName)) {
                files[name] = ReadFile(name);
            } else {
                leftOvers[name] = ReadFile(name).size();
            }
        }
        return files;
    }

private:
    // The words are taken by value because the argument list points into them. They must not be
    // moved or added to once those pointers are taken.
    static pid_t StartAutoplay(std::vector<std::string> words) {
        words.insert(words.begin(), ProgramFolder() / "autoplay");
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        // posix_spawn finds the end of the list by this null.
        arguments.push_back(nullptr);
        pid_t process = 0;
        // The result is an error number, and 0 means that the process has started.
        if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("cannot start " + words[0]);
        return process;
    }
};

// The sessions that the list names, but whose hand log is missing.
std::set<std::string> ListedWithoutLog(const std::map<std::string, std::string>& files) {
    // Stays empty when the list is missing or does not parse, so this looks only at lists that can
    // be read.
    std::set<std::string> sessions;
    const auto list = files.find("SessionList.txt");
    if (list == files.end()) return sessions;
    const Json listed = ParseJson(list->second).value_or(Json::object());
    for (const auto& [sessionId, session] : listed.items()) {
        if (!files.contains("Log_" + sessionId + ".txt")) sessions.insert(sessionId);
    }
    return sessions;
}

// A counter may grow; every other entry belongs to an earlier run, and stays.
void ExpectNothingLost(const std::string& oldText, const std::string& newText) {
    // A file that is new in this round has empty old text, which becomes an empty object with
    // nothing to compare. The new text gets no such help: if it does not parse it becomes null and
    // fails the check below.
    const Json before = ParseJson(oldText).value_or(Json::object());
    const Json after = ParseJson(newText).value_or(Json());
    ASSERT_TRUE(after.is_object()) << "it does not read: " << newText;
    for (const auto& [key, old] : before.items()) {
        ASSERT_TRUE(after.contains(key)) << key;
        const Json& now = after.at(key);
        // A count of 5 may become 6 but not 4; text, lists and objects must be equal.
        EXPECT_TRUE(old.is_number() ? now >= old : now == old) << key;
    }
}

TEST_F(Killing, LeavesEveryFileWholeAndLosesNothingSavedEarlier) {
    constexpr std::array modes = {"opening", "threebet", "ring"};
    const char* const asked = std::getenv("DEXHALL_KILLS");
    // Nine rounds, three of each mode, when the variable is unset or not a number.
    const int kills = ParseInt(asked ? asked : "").value_or(9);
    // Saved before the first round, so there is earlier data for the game to lose.
    UserData::SetOriginalRange("1_Open_1", R"({"baseAction":{"AA":"R"},"raisePercent":{}})");
    UserData::SetTrophyLevel_PreFlopTraining(6, 1, RangeSource::builtIn, 2);

    std::map<std::string, std::size_t> leftOvers;
    int restartsWithLeftOvers = 0;
    std::set<std::string> listedWithoutLog;
    Files before = RestartAndRead(leftOvers);
    // Stops at the first failed round, since the next would be compared with a folder that is
    // already wrong.
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        PlayAndKill(modes[round % modes.size()], round);
        Files after = RestartAndRead(leftOvers);
        restartsWithLeftOvers += !leftOvers.empty();
        // Gathered over all rounds, so a log that turns up later does not hide that it was once
        // missing.
        listedWithoutLog.merge(ListedWithoutLog(after));
        EXPECT_THAT(after, Each(Key(Not(HasSubstr(".damaged")))));
        // A file that was there before a round must still be there after it.
        for (const auto& [name, old] : before) EXPECT_TRUE(after.contains(name)) << name;
        for (const auto& [name, bytes] : after) {
            if (before.contains(name) && before.at(name) == bytes) continue;
            SCOPED_TRACE(name);
            if (name.starts_with("Log_")) {
                // A log may only grow at its end, and the blank line shows that its last entry is
                // complete. For a new log before[name] is an empty string, which any text starts
                // with.
                EXPECT_THAT(bytes, AllOf(StartsWith(before[name]), EndsWith("\n\n")));
            } else {
                ExpectNothingLost(before[name], bytes);
            }
        }
        // Each round is measured against the one before, so whatever a round saved is guarded in
        // the next.
        before = std::move(after);
    }
    // The two values stored at the top are on disk already, so only a larger number shows that the
    // game has saved something.
    EXPECT_GT(before.size(), 2) << "the game saved nothing";
    // Adds up the sizes, not the contents: the leftovers map a name to its number of bytes.
    const auto sum = [](std::size_t total, const auto& file) { return total + file.second; };
    EXPECT_EQ(restartsWithLeftOvers, 0)
        << "at last " << leftOvers.size() << " files of "
        << std::accumulate(leftOvers.begin(), leftOvers.end(), 0UL, sum) << " bytes were left over";
    EXPECT_THAT(listedWithoutLog, IsEmpty())
        << listedWithoutLog.size() << " sessions were listed without a log";
}

}  // namespace
