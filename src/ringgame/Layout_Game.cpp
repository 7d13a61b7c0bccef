/*
 * Starts the ring game when its screen becomes active, and makes Exit lead to the title.
 */
#include "ringgame/Layout_Game.h"

#include "ringgame/GameMaster.h"
#include "ui/Screens.h"

void Layout_Game::OnActiveLayout() {
    Find("GameMaster").Get<GameMaster>().Initialize();
    Kelvo_ClickEvent::SetOnClickEvent(Find("UI/Right/Button_Exit"), Screens::SwitchTo(Screens::title));
}
