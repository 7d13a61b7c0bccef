/*
 * Steps the application frame by frame and feeds it pointer events, measuring waits in simulated
 * time. Waits and gestures come down to RunFrames, which updates the application, then the sound,
 * then calls afterFrame. Paths into the front layer are looked up from the scene's root, others
 * from the layout controller's node. Send remembers where the finger is, and Release and
 * CancelTouch act there. Launch or BeginLaunch must come before anything that uses the
 * application.
 */
#include "driver/Driver.h"

#include "engine/Scene.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "platform/headless/Headless.h"
#include "ui/Screens.h"

using Kind = PointerEvent::Kind;

void Driver::BeginLaunch(Vec2 displaySize) {
    // Destroys an earlier application before it constructs the new one, so the two do not exist at
    // once.
    application.emplace();
    App().Resize(static_cast<int>(displaySize.x), static_cast<int>(displaySize.y));
}

void Driver::Launch(Vec2 displaySize) {
    BeginLaunch(displaySize);
    AwaitScreen(Screens::title);
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        if (awaitsNetwork) Headless::AwaitWork();
        App().Update(frameTime);
        Headless::PlaySound(frameTime);
        if (afterFrame) afterFrame();
    }
}

void Driver::RunFor(double seconds) {
    // Rounds to the nearest frame: 2 seconds are 120 frames, and less than half a frame runs none.
    RunFrames(static_cast<int>(std::lround(seconds / frameTime)));
}

void Driver::RunUntil(const std::function<bool()>& isDone, const std::string& what, double seconds) {
    // The condition is tested before the first frame, so a wait already met costs no time. The
    // default of 30 seconds allows about 1,800 frames.
    for (double waited = 0; !isDone(); waited += frameTime) {
        if (waited > seconds) {
            throw std::runtime_error("gave up waiting for " + what + " on " +
                                     Kelvo_LayoutController::activeLayoutName);
        }
        RunFrames(1);
    }
}

void Driver::AwaitScreen(const std::string& layoutName) {
    RunUntil(
        [&] {
            return Kelvo_LayoutController::activeLayoutName == layoutName && !Kelvo_SystemLayout::IsFading();
        },
        layoutName);
}

void Driver::GoTo(const std::string& layoutName) {
    Kelvo_LayoutController::ChangeLayout(layoutName);
    AwaitScreen(layoutName);
}

bool Driver::IsInFront(const std::string& path) {
    return path.starts_with(Application::systemLayerPath);
}

std::string Driver::FromScreenRoot(const std::string& path) const {
    // Tests the first part of the path, "Popup_NumberEdit" in
    // "Popup_NumberEdit/ButtonOK/ClickTarget". If nothing under the controller's node has that
    // name, the path is taken to start inside the active screen, whose name goes in front.
    const bool startsAtRoot =
        IsInFront(path) || Kelvo_LayoutController::TF->TryFind(path.substr(0, path.find('/')));
    return startsAtRoot ? path : Kelvo_LayoutController::activeLayoutName + "/" + path;
}

Node& Driver::At(const std::string& path) const {
    return IsInFront(path) ? Scene::Root().Find(path)
                           : Kelvo_LayoutController::TF->Find(FromScreenRoot(path));
}

bool Driver::IsVisible(const std::string& path) const {
    // TryFind rather than At, so that a node which does not exist counts as not visible.
    const Node* const node = IsInFront(path) ? Scene::Root().TryFind(path)
                                             : Kelvo_LayoutController::TF->TryFind(FromScreenRoot(path));
    return node && node->IsActive();
}

bool Driver::CanTap(const std::string& path) const {
    return application->Locate(FromScreenRoot(path)).has_value();
}

Vec2 Driver::CentreOf(const std::string& path) const {
    const Node& node = At(path);
    return node.WorldTransform().Point(node.GetLook().Area().Centre());
}

void Driver::Tap(const std::string& path) {
    RunUntil([&] { return CanTap(path); }, path);
    // Located again, since CanTap keeps no point. No frame runs between its last success and this
    // line, so there is a value to take.
    const SurfacePoint pixel = *App().Locate(FromScreenRoot(path));
    // Back to layout units, which TapAt expects; Send turns them into pixels again.
    TapAt(App().GetCamera().DisplayToWorld({pixel.x, pixel.y}));
}

void Driver::TapAt(Vec2 point) {
    PressAt(point);
    Release();
}

void Driver::PressAt(Vec2 point) {
    Send(Kind::Down, point);
    RunFrames(1);
}

void Driver::MoveTo(Vec2 point) {
    Send(Kind::Move, point);
    RunFrames(1);
}

void Driver::Release() {
    // Both events are queued before the one frame, so the application gets the lift and the
    // finger's leaving together.
    Send(Kind::Up, finger);
    Send(Kind::Leave, finger);
    RunFrames(1);
}

void Driver::CancelTouch() {
    Send(Kind::Cancel, finger);
    RunFrames(1);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    PressAt(from);
    // Starts at 1 because PressAt has already covered the starting point. With 10 frames the first
    // move goes a tenth of the way and the last ends on `to`, where Release lifts the finger.
    for (int i = 1; i <= frames; ++i)
        MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
    Release();
}

void Driver::Send(Kind kind, Vec2 point) {
    finger = point;
    const Vec2 pixel = App().GetCamera().WorldToDisplay().Point(point);
    App().Pointer({kind, pixel.x, pixel.y});
}
