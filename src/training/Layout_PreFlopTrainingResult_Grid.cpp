// The result screen's painting: the grid of the chosen spot, and the totals and rank of the whole visit.
#include <fmt/core.h>

#include <algorithm>

#include "ranges/Setting3Bet.h"
#include "store/UserData.h"
#include "training/Layout_PreFlopTrainingResult.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

constexpr const char* rightMark = "<color=#bb0000>〇</color>";
constexpr const char* wrongMark = "<color=#0000ff>×</color>";
constexpr std::size_t marksPerCell = 2;

struct Rank {
    int leastPercent;
    Caption text;
};

// From rank 1 up.
const Rank ranks[] = {
    {0, {"You are at beginner level.", "あなたは　初級　レベル"}},
    {70, {"You are at intermediate level.", "あなたは　中級　レベル"}},
    {80, {"You are an advanced level.", "あなたは　上級　レベル"}},
    {85, {"You are a professional level.", "あなたは　プロ　レベル"}},
    {90, {"You are Shark Level.", "あなたは　シャーク　レベル"}},
    {95, {"You are Predator level", "あなたは　プレデター　レベル"}},
};

// Counts the thresholds reached, which equals the rank because they rise from 0. At 84 percent 0,
// 70 and 80 are reached, which is rank 3; at 85 it is 4. Even 0 percent gives 1.
int RankOf(int percent) {
    return static_cast<int>(std::count_if(std::begin(ranks), std::end(ranks),
                                          [&](const Rank& rank) { return percent >= rank.leastPercent; }));
}

}  // namespace

// Runs on entry and after each click on a seat. The seats are marked last, since the three-bet
// branch may first move both of them.
void Layout_PreFlopTrainingResult::SetImage() {
    if (PlayMode::selected == PlayMode::openingDrill) SetImagePreFlopTraining();
    if (PlayMode::selected == PlayMode::threeBetDrill) SetImagePreFlop3BetTraining();
    MarkSelectedSeats();
}

void Layout_PreFlopTrainingResult::SetImagePreFlopTraining() {
    PaintCells(PreFlopTrainingMaster::result.at(viewPosition),
               Setting::GetRange(Setting::playerCount, viewPosition, UserData::GetRangeSourceSetting()));
    ViewTotals();
}

void Layout_PreFlopTrainingResult::SetImagePreFlop3BetTraining() {
    // Both shown seats may change here, so this has to come before the openers are marked and the
    // range is looked up.
    ApplyOpenerRules();
    MarkOpeners();
    const Range range = Setting3Bet::GetRange(Setting::playerCount, viewPosition, viewPosition2,
                                              UserData::GetRangeSourceSetting());
    Find("Table").Show(!range.IsEmpty());
    // A pair without a range has nothing to paint: the grid is hidden and the number of hands
    // blanked.
    if (range.IsEmpty()) return Find("Result/Text").SetText("");
    PaintCells(PreFlop3BetTrainingMaster::result.at(viewPosition).at(viewPosition2), range);
    ViewTotals();
}

void Layout_PreFlopTrainingResult::PaintCells(const HandAnswers& answers, const Range& range) {
    for (const auto& [hand, cell] : listTF) {
        const std::vector<bool>& verdicts = answers.at(hand);
        std::string marks;
        bool isIncorrect = false;
        // The newest stands on the right.
        for (std::size_t i = 0; i < std::min(marksPerCell, verdicts.size()); ++i) {
            // Each mark goes in front of the one before, so a right answer preceded by a wrong one
            // reads wrong, right. Only these two count for the shadow: a mistake followed by two
            // right answers no longer shades the cell.
            marks.insert(0, verdicts[i] ? rightMark : wrongMark);
            isIncorrect |= !verdicts[i];
        }
        cell->Find("Result").SetText(marks);
        cell->Find("ResultGround").Show(!marks.empty());
        MasuImage(*cell, isIncorrect, range.levels.at(hand), range.percentages.at(hand));
    }
}

void Layout_PreFlopTrainingResult::MasuImage(Node& TF, bool isIncorrect, RangeLevel rangeLevel,
                                             int rangePercentage) {
    RangeGrid::Paint(TF, {rangeLevel, rangePercentage});
    TF.Find("Shadow").Show(isIncorrect);
}

// The score covers all seats, yet it is written again with each painting because a pair without a
// range blanks the count. With 17 right of 20 the share is 85, the rank 4 and the text ranks[3];
// with no answers the share is 0 and the rank 1.
void Layout_PreFlopTrainingResult::ViewTotals() {
    const int share = Percentage(score.totalCorrectCount, score.totalCount);
    Find("Result/Text").SetText(std::to_string(score.totalCount));
    Find("Result/Percentage").SetText(fmt::format("{}%", share));
    const int rank = RankOf(share);
    Find("Rank/RankText").SetCaption(ranks[rank - 1].text);
    Controls::ShowOneOf(Find("Rank"), "", std::size(ranks), rank);
}
