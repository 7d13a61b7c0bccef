// The editor's screen: its buttons, its two questions and saving.
#include "screens/rangeeditor/Layout_RangeMake.h"

#include <fmt/core.h>

#include "engine/Receive.h"
#include "engine/Time.h"
#include "framework/Kelvo_SystemLayout.h"
#include "platform/Storage.h"
#include "ranges/Setting.h"
#include "screens/rangeeditor/Layout_Setting.h"
#include "store/UserData.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

// What the Save button tells, as its children are named.
struct SaveNotices {
    // The constants serve as node names under Buttons/Save and as identities: ShowSaveNotice
    // compares the pointers themselves, so it has to be given one of these three and not an equal
    // string from elsewhere.
    static constexpr const char *saving = "Saving", *saved = "Saved", *failed = "Failed";
    static constexpr const char* all[] = {saving, saved, failed};
};

constexpr const char* resetQuestion = "Popup_ResetConfirm";
constexpr const char* exitQuestion = "Popup_ExitConfirm";

// Shows a question whose button "ButtonCancel" hides it again.
Node& Ask(Node& question) {
    // The handler keeps a reference to the question, so the node must outlive it. Callers bind the
    // buttons that differ, such as ButtonOK, on the node that is returned.
    question.Show();
    Kelvo_ClickEvent::SetOnClickEvent(question.Find("ButtonCancel/ClickTarget"),
                                      [&question] { question.Hide(); });
    return question;
}

}  // namespace

// Built from the static choices alone, so the popups can ask for the slot without an editor on the
// screen.
RangeSlot Layout_RangeMake::Target() {
    return {targetRangeNumber, targetRangeType, positionNumber, raiserPositionNumber};
}

// Every line ends in a line break, the last one too. Set 1, open, at the seat named "BB" would
// read "Range1", "Open", "Position：BB". The raiser's seat is left out for an open range, where
// raiserPositionNumber may still hold an earlier choice.
std::string Layout_RangeMake::DescribeTarget() {
    const auto line = [](const Caption& label, const auto& value) {
        return fmt::format("{}{}\n", label.Current(), value);
    };
    const auto& seatNames = Setting::positionName.at(RangeSlot::playerCount);
    const Caption open{"Open", "オープン"}, threeBet{"3Bet", "3ベット"};

    std::string text = line({"Range", "レンジ"}, targetRangeNumber);
    text += line(targetRangeType == RangeType::open ? open : threeBet, "");
    text += line({"Position：", "ポジション："}, seatNames.at(positionNumber));
    if (targetRangeType == RangeType::threeBet)
        text += line({"Raiser：", "レイザー："}, seatNames.at(raiserPositionNumber));
    return text;
}

void Layout_RangeMake::OnActiveLayout() {
    // OnNumberPopupClose is static and redraws the grid through this handle.
    self = *this;
    Find(resetQuestion).Hide();
    Find(exitQuestion).Hide();
    Find("Status/Text").SetText(DescribeTarget());

    // These members are static and outlast a visit. Without clearing them, Undo could step back
    // into the range of a slot that was edited before.
    isNeedSaveConfirm = false;
    baseActionHistory.clear();
    raisePercentHistory.clear();
    Load();

    // The cells must be built, and the range loaded, before ResetAllCell colours one from the
    // other.
    BuildGrid();
    BindButtons();
    Localize();
    SetImage();
    ResetAllCell();
}

void Layout_RangeMake::BindButtons() {
    Kelvo_ClickEvent::SetOnClickEvent(Find("Button_Exit/ClickTarget"), [this] { Exit(); });
    Kelvo_ClickEvent::SetOnClickEvent(Find("Buttons/Reset/ClickTarget"), [this] { Reset(); });
    Kelvo_ClickEvent::SetOnClickEvent(Find("Buttons/Save/ClickTarget"), [this] { Save(); });
    // Several steps back are several taps in a row, so Undo accepts clicks that follow closely on
    // each other.
    Kelvo_ClickEvent::SetOnClickEvent(
        Find("Buttons/Undo/ClickTarget"), [this] { Undo(); }, Kelvo_ClickEvent::chainClicks);
    // A tool's name is both its button's node and the value of `mode`. The pointer is captured by
    // value and points to a constant, so it stays good after the loop.
    for (const char* const tool : Mode::all) {
        Kelvo_ClickEvent::SetOnClickEvent(Find("Buttons").Find(tool).Find("ClickTarget"), [this, tool] {
            mode = tool;
            SetImage();
        });
    }
}

void Layout_RangeMake::Localize() {
    Controls::SetCaptions(
        GetNode(),
        {{"Buttons/Reset/Text", {"Reset", "リセット"}},
         {"Buttons/Undo/Text", {"Undo", "1つ戻す"}},
         {"Buttons/Percent/Text", {"Raise%", "レイズ割合"}},
         {"Buttons/Raise/Text", {"Raise", "レイズ"}},
         {"Buttons/Call/Text", {"Call", "コール"}},
         {"Buttons/Fold/Text", {"Fold", "フォールド"}},
         {"Buttons/Save/Text", {"Save", "保存"}},
         {"Popup_ResetConfirm/Title", {"Do you want to reset it?", "リセットしますか？"}},
         {"Popup_ResetConfirm/Text",
          {"When you reset, all hands are in the\nAll hands will be in the fold state.",
           "リセットすると、全てのハンドが\nフォールドの状態になります。"}},
         {"Popup_ResetConfirm/ButtonOK/Text", {"Reset", "リセットする"}},
         {"Popup_ResetConfirm/ButtonCancel/Text", {"Cancel", "キャンセル"}},
         {"Popup_ExitConfirm/Title", {"Do you want to\nsave your changes?", "変更内容を保存しますか？"}},
         {"Popup_ExitConfirm/Text",
          {"If you choose not to save,\nthe changes will not be saved.",
           "保存しないを選択すると、\n変更内容は保存されずに画面を閉じます。"}},
         {"Popup_ExitConfirm/ButtonSave/Text", {"Save", "保存"}},
         {"Popup_ExitConfirm/ButtonNosave/Text", {"Not save", "保存しない"}},
         {"Popup_ExitConfirm/ButtonCancel/Text", {"Cancel", "キャンセル"}}});
}

void Layout_RangeMake::SetImage() {
    for (const char* const tool : Mode::all)
        Find("Buttons").Find(tool).Find("Button_Selected").Show(mode == tool);
}

// Nothing changes until the player confirms. The snapshot has to be taken and recorded before
// FoldEverything, or Undo would bring back the folded range instead of the painted one.
void Layout_RangeMake::Reset() {
    Node& question = Ask(Find(resetQuestion));
    Kelvo_ClickEvent::SetOnClickEvent(question.Find("ButtonOK/ClickTarget"), [this, &question] {
        TakeSnapshot();
        RecordSnapshot();
        FoldEverything();
        ResetAllCell();
        isNeedSaveConfirm = true;
        question.Hide();
    });
}

// The range is read back after it is written, so that shownRange holds what the store returns and
// Exit compares like with like. An earlier wait is stopped first; otherwise two routines could
// report, and the earlier one's onSaved could still run.
void Layout_RangeMake::Save(Action onSaved) {
    const auto [key, data] = OriginalRange::MakingDataToSaveData(Target(), baseAction, raisePercent);
    UserData::SetOriginalRange(key, data);
    shownRange = UserData::GetOriginalRange(key);
    saving.Stop();
    // Both arguments are handed over by value, since the routine goes on after this method has
    // returned.
    saving = StartRoutine(AwaitSave(data, std::move(onSaved)));
}

// The word is this save's own: the browser answers for its copy a moment later. A range that it refused
// reads as the one that it kept last, whether the editor still waits or not.
Routine Layout_RangeMake::AwaitSave(std::string data, Action onSaved) {
    // An answer that comes at once, or nearly, is not kept waiting for.
    constexpr double patienceSeconds = 0.25;
    // An answer after 0.1 seconds goes straight to its result. For one that takes a second,
    // "Saving" appears at the first check from 0.25 seconds on, and isSavingShown keeps later
    // checks from showing it again.
    const double start = Time::Now();
    bool isSavingShown = false;
    SaveProblem problem = SaveProblem::None;
    co_await Receive(Storage::Kept(), problem, [&] {
        if (isSavingShown || Time::Now() - start < patienceSeconds) return;
        isSavingShown = true;
        ShowSaveNotice(SaveNotices::saving);
    });
    // After a failure onSaved does not run, so a player who chose to save and leave stays in the
    // editor, and isNeedSaveConfirm keeps its value.
    if (problem != SaveProblem::None) {
        Find("Buttons/Save/Failed/Reason").SetCaption(Kelvo_SystemLayout::ReasonOf(problem));
        co_return ShowSaveNotice(SaveNotices::failed);
    }
    ShowSaveNotice(SaveNotices::saved);
    // The player may have painted on meanwhile.
    isNeedSaveConfirm = OriginalRange::MakingDataToSaveData(Target(), baseAction, raisePercent).data != data;
    // Comes last because it may leave the screen, after the notice and the flag are settled.
    if (onSaved) onSaved();
}

void Layout_RangeMake::ShowSaveNotice(const char* shown) {
    constexpr const char* tag = "Save";
    // The failure takes longer to read, and must not be missed.
    constexpr float savedSeconds = 2, failedSeconds = 6;

    for (const char* name : SaveNotices::all) Find("Buttons/Save").Find(name).Show(name == shown);
    Node& notice = Find("Buttons/Save").Find(shown);
    // An earlier fade may have left this notice transparent.
    notice.SetColor(Color::White());
    // The fades share one tag, so a new notice ends the fade of the one before it. "Saving" gets
    // no fade of its own and stays until an answer replaces it.
    TaskCancel(tag);
    if (shown == SaveNotices::saving) return;
    // The easing holds the notice near full strength and drops it at the end: halfway through,
    // alpha is still about 1 - 0.5^5 = 0.97.
    AddAnimationTask({.tag = tag,
                      .duration = shown == SaveNotices::saved ? savedSeconds : failedSeconds,
                      .startValue = 1,
                      .endValue = 0,
                      .animationFunc = Kelvo_Easing::QuinticIn,
                      .runningAction = [&notice](float alpha) { notice.SetColor(Color::White(alpha)); }});
}

// Leaves at once only if nothing is unsaved and the stored range is still the one last loaded or
// saved here. Otherwise the player chooses between leaving without saving, saving and then
// leaving, and staying.
void Layout_RangeMake::Exit() {
    Layout_Setting::needViewCustomNoticePopup = true;
    const Action leave = Screens::SwitchTo(Screens::setting);
    const bool isStoredShown = UserData::GetOriginalRange(OriginalRange::GetSaveKey(Target())) == shownRange;
    if (!isNeedSaveConfirm && isStoredShown) return leave();

    Node& question = Ask(Find(exitQuestion));
    Kelvo_ClickEvent::SetOnClickEvent(question.Find("ButtonNosave/ClickTarget"), [this, leave] {
        // A save that is still under way would leave once more.
        saving.Stop();
        leave();
    });
    // Leaving is handed to Save as its follow-up, so the screen changes only once the range is
    // kept. The question is hidden first, which leaves the save notice in view if that fails.
    Kelvo_ClickEvent::SetOnClickEvent(question.Find("ButtonSave/ClickTarget"), [this, &question, leave] {
        question.Hide();
        Save(leave);
    });
}
