// Kills a real process of the game at random moments while it saves. DEXHALL_KILLS sets how often.
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "base/Json.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "platform/native/ProgramFolder.h"
#include "store/UserData.h"
#include "support/DataTest.h"

using namespace testing;

namespace {

class Killing : public DataTest {
protected:
    using Files = std::map<std::string, std::string>;

    // The blow falls a random moment after the game has begun to write a file.
    void PlayAndKill(const std::string& mode, int seed) const {
        const int watch = inotify_init1(IN_CLOEXEC);
        inotify_add_watch(watch, dataFolder.c_str(), IN_CREATE);
        const pid_t game = StartAutoplay({mode, "--data-dir", dataFolder, "--seed", std::to_string(seed)});
        for (int writes = Random::Range(1, 10); writes > 0; --writes) {
            pollfd wait{.fd = watch, .events = POLLIN};
            char events[1024];
            if (poll(&wait, 1, /*timeout=*/60'000) != 1 || read(watch, events, sizeof events) <= 0) break;
        }
        usleep(Random::Range(0, 1 << Random::Range(0, 12)));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        close(watch);
        EXPECT_TRUE(KilledBySignal(SIGKILL)(status)) << "it ended by itself";
    }

    // Without the temporary ones, which nothing reads.
    Files SavedFiles() const {
        Files files;
        for (const std::string& name : FileNames()) {
            if (!name.ends_with(".tmp")) files[name] = ReadFile(name);
        }
        return files;
    }

private:
    static pid_t StartAutoplay(std::vector<std::string> words) {
        words.insert(words.begin(), ProgramFolder() / "autoplay");
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        pid_t process = 0;
        if (posix_spawn(&process, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
            throw std::runtime_error("cannot start " + words[0]);
        return process;
    }
};

// A counter may grow; every other entry belongs to an earlier run, and stays.
void ExpectNothingLost(const std::string& oldText, const std::string& newText) {
    const Json before = ParseJson(oldText).value_or(Json::object());
    const Json after = ParseJson(newText).value_or(Json());
    ASSERT_TRUE(after.is_object()) << "it does not read: " << newText;
    for (const auto& [key, old] : before.items()) {
        ASSERT_TRUE(after.contains(key)) << key;
        const Json& now = after.at(key);
        EXPECT_TRUE(old.is_number() ? now >= old : now == old) << key;
    }
}

TEST_F(Killing, LeavesEveryFileWholeAndLosesNothingSavedEarlier) {
    constexpr std::array modes = {"opening", "threebet", "ring"};
    const char* const asked = std::getenv("DEXHALL_KILLS");
    const int kills = ParseInt(asked ? asked : "").value_or(9);
    UserData::SetOriginalRange("1_Open_1", R"({"baseAction":{"AA":"R"},"raisePercent":{}})");
    UserData::SetTrophyLevel_PreFlopTraining(6, 1, RangeSource::builtIn, 2);

    Files before = SavedFiles();
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        PlayAndKill(modes[round % modes.size()], round);
        Files after = SavedFiles();
        EXPECT_THAT(after, Each(Key(Not(HasSubstr(".damaged")))));
        for (const auto& [name, old] : before) EXPECT_TRUE(after.contains(name)) << name;
        for (const auto& [name, bytes] : after) {
            if (before.contains(name) && before.at(name) == bytes) continue;
            SCOPED_TRACE(name);
            if (name.starts_with("Log_")) {
                EXPECT_THAT(bytes, AllOf(StartsWith(before[name]), EndsWith("\n\n")));
            } else {
                ExpectNothingLost(before[name], bytes);
            }
        }
        before = std::move(after);
    }
    EXPECT_GT(before.size(), 2) << "the game saved nothing";
}

}  // namespace
