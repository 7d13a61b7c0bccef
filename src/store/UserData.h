// Everything of the player's that outlives the process: settings, counters, trophies and logs.
#pragma once

#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "platform/Storage.h"
#include "store/SettingValues.h"

// One visit to the ring game, as of its latest saved hand.
struct SessionEntry {
    int playerCount = 0;
    int fixButtonPosition = 0;  // 0 when the position rotates
    std::string fixHand;        // empty when Hero's hand is dealt at random
    int chipPlusMinus = 0;
    int BB = 0;

    // False when the values are those of no table that the game can deal.
    bool IsPlayable() const;

    bool operator==(const SessionEntry&) const = default;
};

// One hand of a hand log.
struct HandRecord {
    std::string date;  // " 2026/04/01 20:30"
    std::string hand;  // "[As Kd]"
    std::string log;

    bool operator==(const HandRecord&) const = default;
};

// Whatever stores something writes it out at once and returns whether that worked. A failure has been
// logged by then, and has left the old file whole.
class UserData {
public:
    UserData() = delete;

    // Loads the session list and the trophies and counts the start, once for each Storage::Open.
    static void Initialize();

    // Settings; their values are named in SettingValues.h. But for the language, any other value reads as
    // the default.
    static std::string GetRangeSourceSetting();
    static bool SetRangeSourceSetting(const std::string& setValue);
    static std::string GetSpeedSetting();
    static bool SetSpeedSetting(const std::string& setValue);
    static std::string GetCardColorSetting();
    static bool SetCardColorSetting(const std::string& setValue);
    static std::string GetLocalizeSetting();  // empty until a language is chosen
    static bool SetLocalizeSetting(const std::string& setValue);
    static bool IsEnglish();

    // A custom range by its save key, empty when never saved. After a failed save it reads as before.
    static std::string GetOriginalRange(const std::string& name);
    static bool SetOriginalRange(const std::string& name, const std::string& data);
    // Warns and copies the range aside, unless it was never saved.
    static void KeepDamagedOriginalRange(const std::string& name);

    // Counters and flags.
    static int GetPopupAdViewCount();
    static bool SetPopupAdViewCount(int setValue);
    static int GetPopupAdFixId();
    static bool SetPopupAdFixId(int setValue);
    static int GetBootCount();
    static bool IsDisableCustomNoticePopup();
    static bool SetDisableCustomNoticePopup();
    static int GetExtraCount(const std::string& key);
    static bool SetExtraCountUp(const std::string& key);

    // Trophy levels, 0 when never set.
    static int GetTrophyLevel_PreFlopTraining(int playerCount, int positionNumber,
                                              const std::string& rangeSource);
    static bool SetTrophyLevel_PreFlopTraining(int playerCount, int positionNumber,
                                               const std::string& rangeSource, int setLevel);
    static int GetTrophyLevel_PreFlop3BetTraining(int playerCount, int positionNumber, int openPosition,
                                                  const std::string& rangeSource);
    static bool SetTrophyLevel_PreFlop3BetTraining(int playerCount, int positionNumber, int openPosition,
                                                   const std::string& rangeSource, int setLevel);

    // The drills' logs as whole texts, "{}" when there is none. SavedJson::ReadMembers wants the file's name.
    static std::string SessionLogFile_PreFlopTraining(const std::string& rangeSource);
    static std::string GetSessionLog_PreFlopTraining(const std::string& rangeSource);
    static bool SaveSessionLog_PreFlopTraining(const std::string& rangeSource, const std::string& saveData);
    static std::string SessionLogFile_PreFlop3BetTraining(const std::string& rangeSource);
    static std::string GetSessionLog_PreFlop3BetTraining(const std::string& rangeSource);
    static bool SaveSessionLog_PreFlop3BetTraining(const std::string& rangeSource,
                                                   const std::string& saveData);

    // The ring game's sessions by id, oldest first. A damaged entry is kept empty, so that its hand
    // log can still be reached.
    static OrderedMap<std::string, SessionEntry> SessionList;

    // Appends one hand's text to the session's hand log and, once that is saved, records `session`.
    static bool SaveLogData(const std::string& sessionId, const std::string& log,
                            const SessionEntry& session);
    static std::string LoadLogString(const std::string& sessionId);
    // Never empty: a missing log gives one record without a date or a hand.
    static std::vector<HandRecord> LoadLog(const std::string& sessionId);

private:
    static void BootCountUp();
    static std::string LoadData(const std::string& fileName, const std::string& defaultData);
    static bool SaveData(const std::string& fileName, const std::string& saveData,
                         Storage::Place place = Storage::Place::Kept);

    static void LoadSessionList();
    static bool SaveSessionList();

    static void LoadTrophies();
    static int GetTrophyLevel(const std::string& key);
    static bool SetTrophyLevel(const std::string& key, int level);

    static OrderedMap<std::string, int> trophyData;
};
