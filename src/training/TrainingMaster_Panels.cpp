// What a drill shows around the table: the answer buttons, the history, the score and the trophy pace.
#include <fmt/core.h>

#include "framework/Kelvo_ClickEvent.h"
#include "training/DrillRules.h"
#include "training/Score.h"
#include "training/TrainingMaster.h"
#include "training/Trophy.h"
#include "ui/Controls.h"

namespace {

// Ties an action to its button's place and its word. The buttons, the verdict marks and the
// history walk the same rows, so they cannot disagree on which button means what.
struct AnswerButton {
    Holdem::ActionType action;
    std::string side;
    Caption word;

    // Side "Left" and child "Percentage" give "UI/Right/Bet/ButtonLeft/Percentage".
    std::string Path(const char* child) const { return "UI/Right/Bet/Button" + side + "/" + child; }
};

// The order of the rows is also the order of the shares in the history line. WordFor throws for an
// action that has no row here.
const AnswerButton answerButtons[] = {
    {Holdem::ActionType::Fold, "Left", {"Fold", "フォールド"}},
    {Holdem::ActionType::Call, "Center", {"Call", "コール"}},
    {Holdem::ActionType::Bet, "Right", {"Raise", "レイズ"}},
};

constexpr Color answeredTint = Color::Grey(0.7f);

}  // namespace

// The rows are taken by reference, because the caller gets a reference to the word and a copied
// row would be gone on return.
const std::string& TrainingMaster::WordFor(ActionType action) {
    for (const AnswerButton& button : answerButtons) {
        if (button.action == action) return button.word.Current();
    }
    throw std::logic_error("TrainingMaster: 回答ではないアクションです");
}

// Paths count from layoutTF, not from the node that the drill sits on.
Node& TrainingMaster::At(const std::string& path) const {
    return layoutTF->Find(path);
}

// The marks are hidden in their own right, although they lie below the bet panel: otherwise they
// would come back with it when the next question shows the panel.
void TrainingMaster::HidePanels() {
    for (const char* panel : {"UI/History", "UI/Right/Bet", "UI/Right/Bet/Judge", "Pot/TotalPot"})
        At(panel).Hide();
}

// Takes the question and the pot away but leaves history and score as they are. isReview picks
// which of the two notices explains why there is nothing to ask.
void TrainingMaster::ShowNoHand() {
    At("UI/Right/Bet").Hide();
    At("Pot/TotalPot").Hide();
    At("NoHand").Show();
    At("NoHand/Review").Show(isReview);
    At("NoHand/Range").Show(!isReview);
}

// Undoes what ShowVerdict left on the buttons, then binds them for the new question.
void TrainingMaster::OfferAnswers() {
    ClearVerdict();
    At("UI/Right/Bet").Show();
    for (const AnswerButton& button : answerButtons) {
        At(button.Path("ButtonBase")).SetColor(Color::White());
        // The action is copied into the handler, since the loop variable ends with this call.
        // ShowVerdict tints the buttons but leaves the handlers bound, so turning away a second
        // tap is not done here.
        Kelvo_ClickEvent::SetOnClickEvent(
            At(button.Path("ClickTarget")), [this, action = button.action] { Judge(action); },
            Kelvo_ClickEvent::chainClicks);
    }
}

// Marks the pressed button alone, but greys all three and writes their shares. It reads answerKey,
// so it must run before the next hand replaces that. A wrong Call shows "BatsuCenter" and hides
// the other five marks.
void TrainingMaster::ShowVerdict(ActionType actionType, bool isCorrect) {
    Node& marks = At("UI/Right/Bet/Judge");
    marks.Show();
    for (const AnswerButton& button : answerButtons) {
        const bool isPressed = button.action == actionType;
        marks.Find("Maru" + button.side).Show(isPressed && isCorrect);
        marks.Find("Batsu" + button.side).Show(isPressed && !isCorrect);
        At(button.Path("ButtonBase")).SetColor(answeredTint);
        At(button.Path("Percentage"))
            .SetText(fmt::format("{}%", DrillRules::Frequency(button.action, answerKey)));
    }
}

// Hiding the parent is enough for the marks: ShowVerdict sets every one of them again before they
// are seen.
void TrainingMaster::ClearVerdict() {
    At("UI/Right/Bet/Judge").Hide();
    for (const AnswerButton& button : answerButtons) At(button.Path("Percentage")).SetText("");
}

// Builds one line of shares with the player's choice in colour, such as "Fold 0% / Call 20% /
// Raise 80%", and puts it under the text from Describe. Like ShowVerdict, it needs the answerKey
// of the hand just answered.
void TrainingMaster::History(ActionType actionType, bool isCorrect) {
    std::string key;
    for (const AnswerButton& button : answerButtons) {
        const std::string part =
            fmt::format("{} {}%", button.word.Current(), DrillRules::Frequency(button.action, answerKey));
        // The key is empty only on the first pass, so the separator stands between the parts and
        // not before them.
        if (!key.empty()) key += " / ";
        key += button.action == actionType ? "<color=#7affa3>" + part + "</color>" : part;
    }
    At("UI/History").Show();
    At("UI/History/Maru1").Show(isCorrect);
    At("UI/History/Batsu1").Show(!isCorrect);
    At("UI/History/Text1").SetText(Describe(actionType) + "\n" + key);
}

// Always in chips, also when the seats show big blinds.
void TrainingMaster::ViewPot() {
    PokerTable::ShowPot(*layoutTF, std::to_string(PokerTable::ChipsOnTable(players)));
}

void TrainingMaster::ViewData() {
    // With 34 right out of 40 this shows "40" above "85%".
    At("UI/Left/Data/Data").SetText(fmt::format("{}\n{}%", handCount, PercentOf(correctCount, handCount)));
    At("UI/Left/Data/CorrectCount").SetText(std::to_string(correctCount));
    At("UI/Left/Data/InCorrectCount").SetText(std::to_string(incorrectCount));
}

// Moves the panel from a countdown to the pace, and from there to a win. Once "Won" shows, the
// early return freezes the panel for as long as that node stays shown.
void TrainingMaster::NowTrophy() {
    Node& panel = At("UI/Left/Trophy");
    if (!CanWinTrophy()) return panel.Hide();
    // The answer that wins a trophy is the last to change the panel.
    if (panel.Find("Won").IsShown()) return;

    // After 12 answers 38 are left. At 50 the result is 0 and then turns negative, which empties
    // the count and lets the pace or the win take its place.
    const int answersToGo = Trophy::baseGameCount - handCount;
    panel.Find("Count").SetText(answersToGo > 0 ? std::to_string(answersToGo) : "");
    panel.Find("ToGo").Show(answersToGo > 0);
    panel.Find("Pace").Show(answersToGo <= 0 && Trophy::newlyWon == 0);
    panel.Find("Won").Show(Trophy::newlyWon != 0);

    // A pace below the first trophy shows that one crossed out.
    const int level = Trophy::NowRunningLevel(handCount, correctCount);
    // The pictures are numbered from 1, so level 0 would hide them all; it borrows picture 1
    // instead. At 17 right out of 20 the pace is 85%, level 1; at 16 it is 80%, level 0, and the
    // same picture is crossed out.
    Controls::ShowOneOf(panel, "Trophy_", Trophy::topLevel, std::max(level, 1));
    panel.Find("Batsu").Show(level == 0);
}
