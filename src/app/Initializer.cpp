/*
 * Brings the game up in a routine that spans two frames. The framework's parts are initialized
 * first, then, after one frame's wait, the player's data and the session log, and last the title
 * is opened.
 */
#include "app/Initializer.h"

#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework/Kelvo.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_Sound.h"
#include "framework/Kelvo_SystemLayout.h"
#include "store/UserData.h"
#include "training/SessionLog.h"
#include "ui/AssetList.h"
#include "ui/Screens.h"

namespace {

Camera& DefaultCamera() {
    return Scene::Root().Find("Cameras/Default").Get<Camera>();
}

}  // namespace

void Initializer::OnEnable() {
    Time::scale = 1;
    Time::targetFrameRate = 60;
    // On a display narrower than 16:9 this shrinks screens and fade alike, also after a resize.
    DefaultCamera().Frame({Kelvo::baseWidth, Kelvo::baseHeight});
    StartRoutine(InitializeRoutine());
}

Routine Initializer::InitializeRoutine() {
    Kelvo_Sound::Initialize();
    AssetList::Initialize();
    Scene::Root().Find("Kelvo_LayoutController").Get<Kelvo_LayoutController>().Initialize();
    Scene::Root().Find("Kelvo_SystemLayout").Get<Kelvo_SystemLayout>().Initialize();
    // Pointer input is tied to the same camera that OnEnable has framed.
    Pointer::Connect(DefaultCamera());
    co_await NextFrame();

    UserData::Initialize();
    SessionLog::Initialize();
    // The change to the title stays last, so that the screen opens with the data and the log
    // already initialized.
    Kelvo_LayoutController::ChangeLayout(Screens::title);
}
