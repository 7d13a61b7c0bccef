// The layer in front of every screen: the bars above and below it, the fade, the notice that saves fail, and
// a debug frame counter.
#pragma once

#include "framework/Kelvo_Behaviour.h"
#include "platform/SaveStatus.h"

class Kelvo_SystemLayout : public Kelvo_Behaviour {
public:
    static constexpr float blackOutTime = 0.2f;

    void Initialize();

    // `finishAction` runs one frame after the picture has turned black.
    static void BlackOut(Action finishAction);
    static void BlackIn();
    static bool IsFading() { return blackOutSR && blackOutSR->IsShown(); }

    // How the notice words a problem, for whoever tells of one failure.
    static const Caption& ReasonOf(SaveProblem problem);

private:
    Node& AddBlackRect(const char* name, Vec3 scale, float y);
    void ShowSaveProblem(SaveProblem problem);
    void DismissSaveProblem();
    void Fade(const char* tag, float from, float to);
    Routine BlackOutRoutine(Action finishAction);
    Routine BlackInRoutine();
    Routine UpdateFPS();

    static inline Handle<Kelvo_SystemLayout> self;
    static inline Handle<Node> blackOutSR;
    Handle<Node> FPSTM;
    // Stays hidden until saves work again, or fail for another reason.
    SaveProblem dismissedProblem = SaveProblem::None;
};
