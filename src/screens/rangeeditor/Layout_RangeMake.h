// The grid editor, where the player paints one slot of a custom range set.
#pragma once

#include "framework/Kelvo_LayoutBase.h"
#include "ranges/OriginalRange.h"
#include "ui/RangeGrid.h"

class Layout_RangeMake : public Kelvo_LayoutBase {
public:
    // The slot to edit. The settings screen chooses the set, and the slot picker the rest.
    static inline int targetRangeNumber = 1;
    static inline std::string targetRangeType = RangeType::open;
    static inline int positionNumber = 1;
    static inline int raiserPositionNumber = 1;

    static RangeSlot Target();
    // The set, the type and the seats, a line for each.
    static std::string DescribeTarget();

    // The number pad writes a changed percentage here, and then reports it.
    static inline RangePercentages raisePercent;
    static void OnNumberPopupClose();

    void OnActiveLayout() override;

private:
    // The screen, its buttons and its questions
    void BindButtons();
    void Localize();
    void SetImage();
    void Reset();
    // `onSaved` runs once the range is kept.
    void Save(Action onSaved = {});
    Routine AwaitSave(std::string data, Action onSaved);
    void ShowSaveNotice(const char* shown);
    void Exit();

    // The range and its grid
    void BuildGrid();
    static void Load();
    static void FoldEverything();
    void ResetAllCell();
    void PressCell(Node& TF);
    void MouseOver(Node& TF);
    void EndSwipe();

    // The history
    static void TakeSnapshot();
    static void RecordSnapshot();
    void Undo();

    static inline Handle<Layout_RangeMake> self;
    static inline bool isNeedSaveConfirm = false;
    // What was stored when the grid was loaded or saved. Where the browser refuses a save that the editor no
    // longer waits for, the stored range changes under the grid, and leaving asks to save too.
    static inline std::string shownRange;
    static inline ByHand<std::string> baseAction;
    static inline RangeGrid::Cells cellTF;

    // The range as it was before the change that is under way, and before each earlier one.
    static inline ByHand<std::string> baseAction_befor;
    static inline RangePercentages raisePercent_befor;
    static inline std::vector<ByHand<std::string>> baseActionHistory;
    static inline std::vector<RangePercentages> raisePercentHistory;

    // The tools, named as their buttons.
    struct Mode {
        static constexpr const char *raise = "Raise", *call = "Call", *fold = "Fold", *percent = "Percent";
        static constexpr const char* all[] = {raise, call, fold, percent};
    };
    std::string mode = Mode::raise;
    RoutineHandle saving;
    bool isSwiping = false;
};
