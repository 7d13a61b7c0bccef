// A drill log of 100,000 answers: loading it, and saving one more against a bare write of the same file.
#include <benchmark/benchmark.h>

#include "SecondsOf.h"
#include "TemporaryDataFolder.h"
#include "base/Random.h"
#include "ranges/Setting.h"
#include "ringgame/PokerPlayer.h"
#include "store/UserData.h"
#include "training/DrillRules.h"
#include "training/SessionLog.h"
#include "training/Trophy.h"

namespace {

constexpr int storedAnswers = 100'000;
constexpr int seats = 6;
constexpr int position = 3;

// Writes the log straight to the store. With 20 answers per session it holds 5,000 sessions, with
// 100 it holds 1,000.
void StoreAnswers(int answersPerSession) {
    DrillLog log;
    for (int i = 0; i < storedAnswers; ++i) {
        // True at i = 0 as well, so a session is open before the first answer. The names are
        // distinct and rise: with 20 per session, the second is 24,691,340 above the first. The LL
        // matters, as the product passes the range of a 32-bit int from i = 1,740 on.
        if (i % answersPerSession == 0) log.AddSession(std::to_string(177'000'000'000'000 + i * 1'234'567LL));
        const auto [first, second] = DrillRules::CardsOf(Random::Pick(HandGrid::RowByRow()));
        // Answers 0, 7, 14 and so on are wrong, the other six in seven right.
        log.AddAnswer({seats, first.name(), second.name(), i % 7 != 0, position});
    }
    UserData::SaveSessionLog_PreFlopTraining(RangeSource::builtIn, log.Text());
}

// The budget is 100 ms.
void LoadDrillLog(benchmark::State& state) {
    // Comes before StoreAnswers, which writes into this folder, and is removed after the loop.
    const TemporaryDataFolder folder;
    StoreAnswers(static_cast<int>(state.range()));
    for (auto _ : state) SessionLog::Initialize();
}
BENCHMARK(LoadDrillLog)->ArgName("answersPerSession")->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

// The budget is 2 bare writes. The two take turns, so that both meet the same disk.
void JudgeAndSaveOneMoreAnswer(benchmark::State& state) {
    const TemporaryDataFolder folder;
    StoreAnswers(/*answersPerSession=*/100);
    SessionLog::Initialize();
    SessionLog::StartNewSession_PreFlopTraining();
    // Read once outside the loop, so that the bare write is timed without the reading.
    const std::string file = UserData::GetSessionLog_PreFlopTraining(RangeSource::builtIn);

    PokerPlayer hero;
    // An ace and a king of different suits, to agree with the "AKo" looked up below.
    hero.hand = {{1, "s"}, {13, "d"}};
    Score score;
    double bareSeconds = 0, answerSeconds = 0;
    for (auto _ : state) {
        bareSeconds +=
            SecondsOf([&] { UserData::SaveSessionLog_PreFlopTraining(RangeSource::builtIn, file); });
        // Covers all that follows a tap on an answer: the range lookup, the judgement, the score,
        // the log and the trophies.
        const double seconds = SecondsOf([&] {
            const RangeEntry key = Setting::GetRange(seats, position, RangeSource::builtIn).At("AKo");
            const bool isCorrect = DrillRules::IsRight(Holdem::ActionType::Bet, key);
            score.Add(isCorrect);
            SessionLog::SaveLog_PreFlopTraining(seats, position, hero, isCorrect);
            Trophy::TrophyCheck_PreFlopTraining(seats, position, score.totalCount, score.totalCorrectCount);
        });
        // The bare write is left out of the reported time; it serves the ratio below alone.
        state.SetIterationTime(seconds);
        answerSeconds += seconds;
    }
    // A ratio of totals, not a mean of ratios: 200 answers of 3 ms against bare writes of 2 ms
    // give 1.5.
    state.counters["bareWrites"] = answerSeconds / bareSeconds;
}
BENCHMARK(JudgeAndSaveOneMoreAnswer)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
