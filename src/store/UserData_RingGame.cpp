// The files of the ring game: the session list and one hand log a session.
#include "base/Log.h"
#include "base/Strings.h"
#include "platform/SavedJson.h"
#include "platform/Storage.h"
#include "store/UserData.h"

namespace {

constexpr const char* sessionListFile = "SessionList.txt";

constexpr std::string_view headerMark = "Hold'em No Limit";
constexpr std::string_view heroCardsMark = "Dealt to Hero";
constexpr const char* endOfHand = "\n\n";
constexpr std::size_t dateLength = std::string_view(" yyyy/MM/dd HH:mm").size();
constexpr std::size_t npos = std::string_view::npos;

std::string HandLogFile(const std::string& sessionId) {
    return "Log_" + sessionId + ".txt";
}

bool CheckSessionId(const std::string& sessionId) {
    if (IsDigits(sessionId)) return true;
    Log::Error("UserData: セッション ID「" + PercentEncode(sessionId) + "」が不正です");
    return false;
}

// The file holds the numbers as texts too.
Json ToJson(const SessionEntry& session) {
    return {{"playerCount", std::to_string(session.playerCount)},
            {"fixButtonPosition", std::to_string(session.fixButtonPosition)},
            {"fixHand", session.fixHand},
            {"chipPlusMinus", std::to_string(session.chipPlusMinus)},
            {"BB", std::to_string(session.BB)}};
}

bool ReadSession(const Json& object, SessionEntry& session) {
    return ReadMember(object, "playerCount", session.playerCount) &&
           ReadMember(object, "fixButtonPosition", session.fixButtonPosition) &&
           ReadMember(object, "fixHand", session.fixHand) &&
           ReadMember(object, "chipPlusMinus", session.chipPlusMinus) && ReadMember(object, "BB", session.BB);
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find('\n'));
}

// `text` begins with a hand; the next one begins with the next header line.
std::size_t LengthOfFirstHand(std::string_view text) {
    const std::size_t mark = text.find(headerMark, FirstLine(text).size());
    return mark == npos ? text.size() : text.rfind('\n', mark) + 1;
}

std::string DateOf(std::string_view log) {
    const std::string_view header = FirstLine(log);
    if (header.find(headerMark) == npos) return "";
    const std::size_t dash = header.rfind('-');
    return std::string(header.substr(dash == npos ? 0 : dash + 1, dateLength));
}

std::string HeroCardsOf(std::string_view log) {
    std::string_view line;
    for (std::size_t at = 0; (at = log.find(heroCardsMark, at)) != npos; ++at) {
        if (at == 0 || log[at - 1] == '\n') line = FirstLine(log.substr(at));
    }
    return ReplaceAll(std::string(line), std::string(heroCardsMark) + " ", "");
}

}  // namespace

bool SessionEntry::IsPlayable() const {
    return (playerCount == 2 || playerCount == 3 || playerCount == 6) && fixButtonPosition >= 0 &&
           fixButtonPosition <= playerCount && BB > 0;
}

OrderedMap<std::string, SessionEntry> UserData::SessionList;

void UserData::LoadSessionList() {
    SessionList.clear();
    SavedJson::ReadMembers(sessionListFile, LoadData(sessionListFile, "{}"),
                           [](const std::string& sessionId, const Json& value) {
                               if (!IsDigits(sessionId)) return false;
                               SessionEntry session;
                               const bool isSound = ReadSession(value, session);
                               SessionList[sessionId] = isSound ? session : SessionEntry{};
                               return isSound;
                           });
}

bool UserData::SaveSessionList() {
    Json list = Json::object();
    for (const auto& [sessionId, session] : SessionList) list[sessionId] = ToJson(session);
    // The list names every log, and so waits behind them.
    return SaveData(sessionListFile, WriteJson(list), Storage::Place::Last);
}

bool UserData::SaveLogData(const std::string& sessionId, const std::string& log,
                           const SessionEntry& session) {
    if (!CheckSessionId(sessionId)) return false;
    // The list follows the log: neither a kill nor a failed save leaves it showing what the log does not
    // hold. A log that waits to be saved goes to the disk before the list that waits behind it.
    const std::string logFile = HandLogFile(sessionId);
    const bool isLogSaved = SaveData(logFile, LoadLogString(sessionId) + log + endOfHand);
    // A log that waits, or that a browser which keeps nothing holds for this run alone, is listed too.
    if (!isLogSaved && !Storage::Holds(logFile)) return false;
    SessionList[sessionId] = session;
    return SaveSessionList() && isLogSaved;
}

std::string UserData::LoadLogString(const std::string& sessionId) {
    return CheckSessionId(sessionId) ? LoadData(HandLogFile(sessionId), "") : "";
}

// The history screen cuts up every log at once, so this leaps from header to header, not from line to line.
std::vector<HandRecord> UserData::LoadLog(const std::string& sessionId) {
    const std::string text = LoadLogString(sessionId);
    // No copy is needed, since a hand log is only ever added to.
    if (DateOf(text).empty() || !text.ends_with(endOfHand))
        Log::Warning("UserData:「" + HandLogFile(sessionId) + "」が無いか、壊れています");
    std::vector<HandRecord> records;
    std::string_view rest = text;
    do {
        const std::string_view log = rest.substr(0, LengthOfFirstHand(rest));
        records.push_back({.date = DateOf(log), .hand = HeroCardsOf(log), .log = std::string(log)});
        rest.remove_prefix(log.size());
    } while (!rest.empty());
    // What follows the last line break counts as a line too.
    records.back().log += '\n';
    return records;
}
