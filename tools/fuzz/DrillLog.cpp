// A drill's "SessionLog_PreFlopTraining_<source>.txt" or "SessionLog_PreFlop3BetTraining_<source>.txt", as
// DrillLog::Read takes it: the text that it keeps, and saves again, reads as the same log.
#include "training/DrillLog.h"

#include <algorithm>

#include "fuzz/FuzzData.h"
#include "platform/SavedJson.h"
#include "store/SettingValues.h"
#include "store/UserData.h"

namespace {

const std::string fileName = UserData::SessionLogFile_PreFlopTraining(RangeSource::builtIn);

// Compares the seats and the result of each answer, but not its hand names. With both ends given,
// std::equal also tells lists of different length apart.
bool IsSame(const DrillLog::Answers& a, const DrillLog::Answers& b) {
    const auto same = [](const DrillLog::Answer& x, const DrillLog::Answer& y) {
        return x.playerCount == y.playerCount && x.position == y.position && x.opener == y.opener &&
               x.isCorrect == y.isCorrect;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), same);
}

}  // namespace

// Reads arbitrary bytes as a log, then reads the log's own text again. The input may be damaged
// and need not survive as it was; what has to hold is that the text kept from it is stable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content = FuzzData::Text(data, size);
    FuzzData::StartWith(fileName, content);
    DrillLog log = DrillLog::Read(fileName, content);
    FuzzData::Expect(ParseJson(log.Text()).has_value(), "the kept text is no JSON");

    const DrillLog again = DrillLog::Read(fileName, log.Text());
    FuzzData::Expect(again.Text() == log.Text(), "the kept text reads as another text");
    // Equal counts, together with the search for each id below, show that both logs hold the same
    // sessions.
    FuzzData::Expect(again.Sessions().size() == log.Sessions().size(), "sessions were lost");
    for (const auto& [id, answers] : log.Sessions()) {
        const auto read = again.Sessions().find(id);
        FuzzData::Expect(read != again.Sessions().end() && IsSame(read->second, answers),
                         "answers were lost");
    }

    // The answer is added only if the log takes the new session. This checks that a log read from
    // odd input can still grow and stays valid JSON.
    if (log.AddSession("20260401203000")) {
        log.AddAnswer({.playerCount = 6, .hand1Name = "As", .hand2Name = "Kd", .isCorrect = true});
        FuzzData::Expect(ParseJson(log.Text()).has_value(), "the text after an answer is no JSON");
    }
    return 0;
}
