// The editor's range: loading it, drawing it, painting it and stepping back.
#include "base/Json.h"
#include "base/Strings.h"
#include "framework/Kelvo_ClickEvent.h"
#include "framework/Kelvo_LayoutController.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "screens/rangeeditor/Popup_NumberEdit.h"
#include "store/UserData.h"
#include "ui/Screens.h"

namespace {

constexpr Vec2 cellPitch{84, 48};

// Follows a swipe past the tap guards. They would drop the entry into a cell that was crossed a moment ago,
// or the second of two quick releases, after which a mouse would paint without a button.
class SwipeListener : public Component {
public:
    // Both actions are called without a check, so BuildGrid fills them in as soon as it has added
    // the listener.
    void OnPointer(PointerAction action) override {
        if (action == PointerAction::Enter) onEnter();
        if (action == PointerAction::Release) onRelease();
    }

    Action onEnter, onRelease;
};

// Any action other than raise or call takes the colour of a fold.
Color ActionColor(const std::string& action) {
    if (action == BaseAction::raise) return Color::FromHex(0xf65454);
    return Color::FromHex(action == BaseAction::call ? 0x5ab867 : 0x3b8099);
}

// Accepts every text. It exists to give Overlay a reader of the same shape as ReadPercentage.
std::optional<std::string> ReadAction(const std::string& text) {
    return text;
}

// Numbers out of range are drawn in, so "250" reads as 100 and "-5" as 0. Text that is no number
// gives nothing, which makes Overlay stop.
std::optional<int> ReadPercentage(const std::string& text) {
    const std::optional<int> number = ParseInt(text);
    if (!number) return std::nullopt;
    return std::clamp(*number, 0, Popup_NumberEdit::maximum);
}

// Lays one member of a saved range over `hands`. False at the first thing that cannot be read.
template <class Value>
bool Overlay(ByHand<Value>& hands, const Json& saved, const char* member,
             std::optional<Value> (*read)(const std::string&)) {
    const auto entries = saved.find(member);
    if (entries == saved.end() || !entries->is_object()) return false;
    for (const auto& [hand, text] : entries->items()) {
        // A hand that the grid does not have is passed over and does not count as damage. A hand
        // that the saved range lacks keeps the value it had before.
        if (!hands.contains(hand)) continue;
        const std::optional<Value> value = text.is_string() ? read(text) : std::nullopt;
        // Entries laid before this one stay in place: if the third cannot be read, the first two
        // still count.
        if (!value) return false;
        hands.at(hand) = *value;
    }
    return true;
}

}  // namespace

void Layout_RangeMake::BuildGrid() {
    cellTF = RangeGrid::Build(Find("Table"), cellPitch);
    for (const auto& entry : cellTF) {
        Node& cell = *entry.second;
        Node& target = cell.Find("ClickTarget");
        // Painting starts on the press, not on the finished click, so that the cell under the
        // finger is the first of the swipe.
        Kelvo_ClickEvent::SetOnPressEvent(
            target, [this, &cell] { PressCell(cell); }, Kelvo_ClickEvent::chainClicks);
        auto& swipe = target.Add<SwipeListener>();
        swipe.onEnter = [this, &cell] { MouseOver(cell); };
        swipe.onRelease = [this] { EndSwipe(); };
    }
}

void Layout_RangeMake::Load() {
    // Overlay changes only the hands it finds, so the range must first be complete. Whatever
    // cannot be read then stays a fold at 0 percent.
    FoldEverything();
    const std::string key = OriginalRange::GetSaveKey(Target());
    shownRange = UserData::GetOriginalRange(key);
    const Json saved = ParseJson(shownRange).value_or(Json());
    // The percentages are not read if the actions fail, and all of them stay at 0.
    const bool isSound = Overlay(baseAction, saved, OriginalRange::actionsMember, ReadAction) &&
                         Overlay(raisePercent, saved, OriginalRange::percentagesMember, ReadPercentage);
    if (!isSound) UserData::KeepDamagedOriginalRange(key);
}

void Layout_RangeMake::FoldEverything() {
    baseAction = ForEveryHand<std::string>(BaseAction::fold);
    raisePercent = ForEveryHand(0);
}

void Layout_RangeMake::ResetAllCell() {
    for (const auto& [hand, cell] : cellTF) {
        cell->Find("Base").SetColor(ActionColor(baseAction.at(hand)));
        RangeGrid::SetBar(cell->Find("RaisePercent"), raisePercent.at(hand));
    }
}

// The snapshot is taken before anything changes, but recorded only when the change is done: by
// EndSwipe after painting, or by OnNumberPopupClose if the percentage changed. isSwiping must be
// set before MouseOver is called, which would otherwise ignore the first cell.
void Layout_RangeMake::PressCell(Node& TF) {
    TakeSnapshot();
    if (mode == Mode::percent) {
        Popup_NumberEdit::targetHand = TF.Name();
        Kelvo_LayoutController::OpenPopup(Popups::numberEdit);
    } else {
        isSwiping = true;
        MouseOver(TF);
    }
}

// Also called when the pointer merely passes over a cell, hence the check. The percent tool starts
// no swipe.
void Layout_RangeMake::MouseOver(Node& TF) {
    if (!isSwiping) return;
    const char* const action = mode == Mode::raise  ? BaseAction::raise
                               : mode == Mode::call ? BaseAction::call
                                                    : BaseAction::fold;
    baseAction.at(TF.Name()) = action;
    TF.Find("Base").SetColor(ActionColor(action));
    isNeedSaveConfirm = true;
}

// A swipe is one step of the history however many cells it crossed. The exchange lets a second
// release pass without recording again.
void Layout_RangeMake::EndSwipe() {
    if (std::exchange(isSwiping, false)) RecordSnapshot();
}

// The pad has already written the new percentage. The snapshot from PressCell still holds the old
// one, so it can be recorded this late.
void Layout_RangeMake::OnNumberPopupClose() {
    RecordSnapshot();
    isNeedSaveConfirm = true;
    self->ResetAllCell();
}

void Layout_RangeMake::TakeSnapshot() {
    baseAction_befor = baseAction;
    raisePercent_befor = raisePercent;
}

// The two histories grow and shrink together, which is why Undo tests only one of them for being
// empty.
void Layout_RangeMake::RecordSnapshot() {
    baseActionHistory.push_back(baseAction_befor);
    raisePercentHistory.push_back(raisePercent_befor);
}

void Layout_RangeMake::Undo() {
    if (baseActionHistory.empty()) return;
    // The history reaches back past a save.
    if (baseAction != baseActionHistory.back() || raisePercent != raisePercentHistory.back())
        isNeedSaveConfirm = true;
    // The comparison above needs the entries whole, so they are moved out only now and their
    // emptied places removed after.
    baseAction = std::move(baseActionHistory.back());
    raisePercent = std::move(raisePercentHistory.back());
    baseActionHistory.pop_back();
    raisePercentHistory.pop_back();
    ResetAllCell();
}
