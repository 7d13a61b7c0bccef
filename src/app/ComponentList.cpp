/*
 * Ties the text names that templates use to the C++ classes behind them. Application's constructor
 * calls this once, before it loads the scene. A new component needs its header and a line here
 * before a template can name it.
 */
#include "app/ComponentList.h"

#include "app/Initializer.h"
#include "engine/Camera.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "framework/ScrollTrigger.h"
#include "ringgame/GameMaster.h"
#include "ringgame/HandAnimation.h"
#include "ringgame/Layout_Game.h"
#include "ringgame/Layout_HandHistory.h"
#include "ringgame/PokerPlayer.h"
#include "screens/rangeeditor/Layout_RangeEdit.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "screens/rangeeditor/Layout_Setting.h"
#include "screens/rangeeditor/Popup_CustomNotice.h"
#include "screens/rangeeditor/Popup_HandRange.h"
#include "screens/rangeeditor/Popup_NumberEdit.h"
#include "screens/title/Layout_Title.h"
#include "screens/title/PopupAd.h"
#include "training/Layout_PreFlopTraining.h"
#include "training/Layout_PreFlopTrainingResult.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "ui/Controls.h"

// The string is what a template has to match, not the class name. Renaming a class leaves
// templates valid as long as its string stays, while changing a string means changing the
// templates that use it.
void RegisterComponents() {
    // Application and Initializer both fetch this component from the node Cameras/Default.
    Component::Register<Camera>("Camera");
    // Application never calls the Initializer itself. Start-up runs from its OnEnable, so it
    // depends on this entry.
    Component::Register<Initializer>("Initializer");
    // Initializer looks for this component and the next on root nodes that bear the same names as
    // the strings here.
    Component::Register<Kelvo_LayoutController>("Kelvo_LayoutController");
    Component::Register<Kelvo_SystemLayout>("Kelvo_SystemLayout");
    Component::Register<PressHighlight>("PressHighlight");
    Component::Register<ScrollController>("ScrollController");
    Component::Register<ScrollTrigger>("ScrollTrigger");

    Component::Register<GameMaster>("GameMaster");
    Component::Register<HandAnimation>("HandAnimation");
    Component::Register<Layout_Game>("Layout_Game");
    Component::Register<Layout_HandHistory>("Layout_HandHistory");
    Component::Register<PokerPlayer>("PokerPlayer");

    Component::Register<Layout_PreFlopTraining>("Layout_PreFlopTraining");
    Component::Register<Layout_PreFlopTrainingResult>("Layout_PreFlopTrainingResult");
    Component::Register<PreFlop3BetTrainingMaster>("PreFlop3BetTrainingMaster");
    Component::Register<PreFlopTrainingMaster>("PreFlopTrainingMaster");

    Component::Register<Layout_Title>("Layout_Title");
    Component::Register<PopupAd>("PopupAd");

    Component::Register<Layout_RangeEdit>("Layout_RangeEdit");
    Component::Register<Layout_RangeMake>("Layout_RangeMake");
    Component::Register<Layout_Setting>("Layout_Setting");
    Component::Register<Popup_CustomNotice>("Popup_CustomNotice");
    Component::Register<Popup_HandRange>("Popup_HandRange");
    Component::Register<Popup_NumberEdit>("Popup_NumberEdit");
}
