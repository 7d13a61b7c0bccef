/*
 * Sets up the training screen each time it becomes active: it starts the drill that
 * PlayMode::selected names, binds the two ways out and the trophy help, and then picks the
 * captions' language.
 */
#include "training/Layout_PreFlopTraining.h"

#include "training/Layout_PreFlopTrainingResult.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

// Runs on either way out, before the layout changes. It clears both masters' flags, so it need not
// know which drill was running.
void EndReview() {
    PreFlopTrainingMaster::isIncorrectTrainingMode = false;
    PreFlop3BetTrainingMaster::isIncorrectTrainingMode = false;
}

}  // namespace

void Layout_PreFlopTraining::OnActiveLayout() {
    // Cleared before the drill starts, so that the value of an earlier visit doesn't carry over.
    Layout_PreFlopTrainingResult::getTrophy = 0;
    StartDrill();
    BindWayOut("UI/Right/Button_Exit", Screens::title, EndReview);
    BindWayOut("UI/Right/Button_Result", Screens::trainingResult, EndReview);
    Controls::BindHelp(Find("Popup_TrophyHelp"), Find("UI/Left/Trophy/Hatena/ClickTarget"),
                       Find("Popup_TrophyHelp/Result_ButtonBack/ClickTarget"));
    SetBrowserEditionPromotion();
    Localize();
}

// Any other mode starts neither master.
void Layout_PreFlopTraining::StartDrill() {
    if (PlayMode::selected == PlayMode::openingDrill) {
        Find("PreFlopTrainingMaster").Get<TrainingMaster>().Initialize();
    } else if (PlayMode::selected == PlayMode::threeBetDrill) {
        Find("PreFlop3BetTrainingMaster").Get<TrainingMaster>().Initialize();
    }
}

// The template's other captions hold both languages.
void Layout_PreFlopTraining::Localize() {
    for (const char* text : {"UI/Left/Data/Text", "Popup_TrophyHelp/Title", "Popup_TrophyHelp/Text"})
        Controls::ChooseTwin(Find(text));
}
