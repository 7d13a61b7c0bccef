// The start-up load, and the files of the drills: trophies and session logs.
#include "store/UserData.h"

#include <fmt/core.h>

#include "base/Log.h"
#include "platform/SavedJson.h"
#include "platform/Storage.h"

namespace {

// One file for both drills; the prefixes of the keys keep their trophies apart.
constexpr const char* trophyFile = "trophyData.txt";

// Size 6, position 3 and source "AI" give "PreFlopTraining_6_3_AI". The keys are saved in the
// file, so a changed format would no longer find trophies already won.
std::string OpeningTrophyKey(int playerCount, int position, const std::string& rangeSource) {
    return fmt::format("PreFlopTraining_{}_{}_{}", playerCount, position, rangeSource);
}

std::string ThreeBetTrophyKey(int playerCount, int position, int opener, const std::string& rangeSource) {
    return fmt::format("PreFlop3BetTraining_{}_{}_{}_{}", playerCount, position, opener, rangeSource);
}

}  // namespace

// The table in memory, which the getters read. LoadTrophies fills it and SetTrophyLevel writes it
// back whole.
OrderedMap<std::string, int> UserData::trophyData;

void UserData::Initialize() {
    static int loadedAt = 0;
    // Loads once for each opening of the storage. The exchange records the current count and
    // returns the previous one: at count 1 the first call sees 0 and loads, a second call sees 1
    // and returns, and a reopening to 2 loads again. A count of 0 loads nothing. The same guard
    // keeps BootCountUp from running twice for one opening.
    if (std::exchange(loadedAt, Storage::OpenCount()) == Storage::OpenCount()) return;
    Log::Info("ログ保存先 " + Storage::Folder());
    LoadSessionList();
    LoadTrophies();
    BootCountUp();
}

// The caller gets the default when the read yields no value, and cannot tell that from a file that
// holds the same text.
std::string UserData::LoadData(const std::string& fileName, const std::string& defaultData) {
    return Storage::Read(fileName).value_or(defaultData);
}

bool UserData::SaveData(const std::string& fileName, const std::string& saveData, Storage::Place place) {
    return Storage::Write(fileName, saveData, place);
}

void UserData::LoadTrophies() {
    // A repeated load must not keep trophies from the earlier one.
    trophyData.clear();
    SavedJson::ReadMembers(trophyFile, LoadData(trophyFile, "{}"),
                           [](const std::string& key, const Json& value) {
                               // A value that is not an int is left out of the table, and the
                               // false result reports it to ReadMembers.
                               const std::optional<int> level = SavedJson::AsInt(value);
                               if (level) trophyData[key] = *level;
                               return level.has_value();
                           });
}

// Level 0 means that no trophy is stored. Uses find because operator[] would add the missing key,
// which the next save would then write out.
int UserData::GetTrophyLevel(const std::string& key) {
    const auto trophy = trophyData.find(key);
    return trophy == trophyData.end() ? 0 : trophy->second;
}

// Stores the level without comparing it to the old one, so a lower level replaces a higher one.
// The table in memory changes first and keeps the new level even if the save fails; the result
// tells the caller about the file.
bool UserData::SetTrophyLevel(const std::string& key, int level) {
    trophyData[key] = level;
    Json table = Json::object();
    for (const auto& trophy : trophyData) table[trophy.first] = trophy.second;
    return SaveData(trophyFile, WriteJson(table));
}

// Getter and setter build the key with the same helper, which keeps them on the same entry.
int UserData::GetTrophyLevel_PreFlopTraining(int playerCount, int positionNumber,
                                             const std::string& rangeSource) {
    return GetTrophyLevel(OpeningTrophyKey(playerCount, positionNumber, rangeSource));
}

bool UserData::SetTrophyLevel_PreFlopTraining(int playerCount, int positionNumber,
                                              const std::string& rangeSource, int setLevel) {
    return SetTrophyLevel(OpeningTrophyKey(playerCount, positionNumber, rangeSource), setLevel);
}

int UserData::GetTrophyLevel_PreFlop3BetTraining(int playerCount, int positionNumber, int openPosition,
                                                 const std::string& rangeSource) {
    return GetTrophyLevel(ThreeBetTrophyKey(playerCount, positionNumber, openPosition, rangeSource));
}

bool UserData::SetTrophyLevel_PreFlop3BetTraining(int playerCount, int positionNumber, int openPosition,
                                                  const std::string& rangeSource, int setLevel) {
    return SetTrophyLevel(ThreeBetTrophyKey(playerCount, positionNumber, openPosition, rangeSource),
                          setLevel);
}

// One file for each range source, so that answers given with different ranges are not mixed:
// "Original1" gives "SessionLog_PreFlopTraining_Original1.txt".
std::string UserData::SessionLogFile_PreFlopTraining(const std::string& rangeSource) {
    return "SessionLog_PreFlopTraining_" + rangeSource + ".txt";
}

// Falls back to an empty JSON object, so the caller can parse the text before any session has been
// saved.
std::string UserData::GetSessionLog_PreFlopTraining(const std::string& rangeSource) {
    return LoadData(SessionLogFile_PreFlopTraining(rangeSource), "{}");
}

// Expects the complete log of this source, as nothing is merged with the saved text here.
bool UserData::SaveSessionLog_PreFlopTraining(const std::string& rangeSource, const std::string& saveData) {
    return SaveData(SessionLogFile_PreFlopTraining(rangeSource), saveData);
}

// Differs from the opening drill's name, so the two drills keep separate logs for the same source.
std::string UserData::SessionLogFile_PreFlop3BetTraining(const std::string& rangeSource) {
    return "SessionLog_PreFlop3BetTraining_" + rangeSource + ".txt";
}

std::string UserData::GetSessionLog_PreFlop3BetTraining(const std::string& rangeSource) {
    return LoadData(SessionLogFile_PreFlop3BetTraining(rangeSource), "{}");
}

bool UserData::SaveSessionLog_PreFlop3BetTraining(const std::string& rangeSource,
                                                  const std::string& saveData) {
    return SaveData(SessionLogFile_PreFlop3BetTraining(rangeSource), saveData);
}
