// The layer in front of every screen: the bars above and below it, the fade, the notice that saves fail, and
// a debug frame counter.
#pragma once

#include "framework/Kelvo_Behaviour.h"
#include "platform/SaveStatus.h"

class Kelvo_SystemLayout : public Kelvo_Behaviour {
public:
    static constexpr float blackOutTime = 0.2f;
    // How long the notice shows in full before it folds into its mark.
    static constexpr float noticeTime = 6;

    void Initialize();

    // `finishAction` runs one frame after the picture has turned black.
    static void BlackOut(Action finishAction);
    static void BlackIn();
    static bool IsFading() { return blackOutSR && blackOutSR->IsShown(); }

    // How the notice words a problem, for whoever tells of one failure.
    static const Caption& ReasonOf(SaveProblem problem);
    // Places the notice and its mark for the display's present size.
    static void FitDisplay();

private:
    Node& AddBlackRect(const char* name, Vec3 scale, float y);
    void ShowSaveProblem(SaveProblem problem, bool isNews);
    void OpenNotice();
    void FoldNotice();
    void PlaceNotice();
    void PlaceMark();
    void Fade(const char* tag, float from, float to);
    Routine BlackOutRoutine(Action finishAction);
    Routine BlackInRoutine();
    Routine ShowNoticeFor(float seconds);
    Routine UpdateFPS();

    static inline Handle<Kelvo_SystemLayout> self;
    static inline Handle<Node> blackOutSR;
    Handle<Node> FPSTM;
    SaveProblem shownProblem = SaveProblem::None;
    RoutineHandle noticeShowing;
    Vec2 noticeSize;  // in the layout area, with one line of reason
    Vec3 markIconAt;  // on a whole disc
};
