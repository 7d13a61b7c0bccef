#include "training/Layout_PreFlopTraining.h"

#include "framework/Kelvo_LayoutController.h"
#include "training/Layout_PreFlopTrainingResult.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

void Layout_PreFlopTraining::OnActiveLayout() {
    Layout_PreFlopTrainingResult::getTrophy = 0;
    StartDrill();
    Kelvo_ClickEvent::SetOnClickEvent(Find("UI/Right/Button_Exit"), LeaveFor(Screens::title));
    Kelvo_ClickEvent::SetOnClickEvent(Find("UI/Right/Button_Result"), LeaveFor(Screens::trainingResult));
    Controls::BindHelp(Find("Popup_TrophyHelp"), Find("UI/Left/Trophy/Hatena/ClickTarget"),
                       Find("Popup_TrophyHelp/Result_ButtonBack/ClickTarget"));
    SetBrowserEditionPromotion();
    Localize();
}

Action Layout_PreFlopTraining::LeaveFor(const char* screen) {
    return [screen] {
        PreFlopTrainingMaster::isIncorrectTrainingMode = false;
        PreFlop3BetTrainingMaster::isIncorrectTrainingMode = false;
        Kelvo_LayoutController::ChangeLayout(screen);
    };
}

void Layout_PreFlopTraining::StartDrill() {
    if (PlayMode::selected == PlayMode::openingDrill) {
        Find("PreFlopTrainingMaster").Get<TrainingMaster>().Initialize();
    } else if (PlayMode::selected == PlayMode::threeBetDrill) {
        Find("PreFlop3BetTrainingMaster").Get<TrainingMaster>().Initialize();
    }
}

void Layout_PreFlopTraining::SetBrowserEditionPromotion() {
    Find("Promotion").Show(Setting::isEnableBrowserEditionPromotion());
    Controls::BindStoreButtons(Find("Promotion"));
}

// The template's other captions hold both languages.
void Layout_PreFlopTraining::Localize() {
    for (const char* text : {"UI/Left/Data/Text", "Popup_TrophyHelp/Title", "Popup_TrophyHelp/Text"})
        Controls::ChooseTwin(Find(text));
}
