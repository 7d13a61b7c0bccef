/*
 * Wires the taps that lead away from a drill's screens and sets up the store promotion.
 */
#include "training/DrillScreen.h"

#include <utility>

#include "framework/Kelvo_LayoutController.h"
#include "ranges/Setting.h"
#include "ui/Controls.h"

void DrillScreen::BindWayOut(std::string_view target, const char* screen, Action prepare) {
    Kelvo_ClickEvent::SetOnClickEvent(Find(target), [this, screen, prepare] {
        // The flag is shared by every way out of this screen and set before `prepare`, so a second
        // tap neither repeats it nor changes the target.
        if (std::exchange(isLeaving, true)) return;
        if (prepare) prepare();
        Kelvo_LayoutController::ChangeLayout(screen);
    });
}

void DrillScreen::SetBrowserEditionPromotion() {
    Find("Promotion").Show(Setting::isEnableBrowserEditionPromotion());
    Controls::BindStoreButtons(Find("Promotion"));
}
