/*
 * Wraps a change of screen in a handler, which keeps the pointer and not the text, so the name
 * must live as long as the handler.
 */
#include "ui/Screens.h"

#include "framework/Kelvo_LayoutController.h"

Action Screens::SwitchTo(const char* screen) {
    return [screen] { Kelvo_LayoutController::ChangeLayout(screen); };
}
