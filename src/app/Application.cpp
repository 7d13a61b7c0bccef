/*
 * Connects the host that runs the game with the engine, the screens and the saved data. The
 * constructor fills the scene from a template; afterwards the host hands in sizes, pointer events
 * and elapsed time, and asks for pictures. Draw compares the scene's revision with the one it last
 * drew, so an unchanged scene costs no painting until Resize or GraphicsReset clears that record.
 */
#include "app/Application.h"

#include "app/ComponentList.h"
#include "engine/Pointer.h"
#include "engine/Scene.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework/Kelvo_ClickEvent.h"
#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_SystemLayout.h"
#include "platform/Preferences.h"
#include "platform/Storage.h"
#include "store/UserData.h"

Application::Application() {
    // Registration comes before the template is loaded and cloned, since a template names its
    // components by text.
    RegisterComponents();
    Caption::IsEnglish = UserData::IsEnglish;
    const ObjectTemplate scene = Template::Load("Scene");
    if (!scene) throw std::runtime_error("The folder \"assets\" is missing or incomplete.");
    for (const auto& object : scene->Children()) Scene::Root().Adopt(object->Clone());
    // The camera is part of the template, so it can be found only once the root has adopted the
    // clones.
    camera = Scene::Root().Find("Cameras/Default").Get<Camera>();
}

// What waits to be saved is tried once more.
Application::~Application() {
    Scene::Clear();
    Storage::SaveWaiting();
}

void Application::Resize(int width, int height) {
    // A size of 0 by 0 becomes 1 by 1, so the display size stays positive.
    Camera::displaySize = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    drawnRevision.reset();
    if (renderer) renderer->ShowAgain();
    Kelvo_SystemLayout::FitDisplay();
}

void Application::Pointer(PointerEvent event) {
    Pointer::Queue(event);
}

void Application::Update(double seconds) {
    Storage::PassTime(seconds);
    // Before the routines, so that a range which the browser refused reads as before as soon as they hear it.
    Preferences::TakeAnswers();
    Scene::RunFrame(seconds);
}

const DrawList& Application::Paint() {
    return painter.Paint(Scene::Root(), *camera);
}

bool Application::Draw() {
    // An empty drawnRevision equals no revision, so the first call, and the first after a reset,
    // gets past this test.
    if (drawnRevision == Scene::Revision()) return false;
    drawnRevision = Scene::Revision();
    // The renderer is made at the first Draw, which lets a headless run call Paint without one.
    if (!renderer) renderer.emplace();
    return renderer->Draw(Paint(), painter.GetAtlas(), Camera::displaySize);
}

void Application::GraphicsReset() {
    // The next Draw builds a new renderer, fills the emptied atlas again and repaints, as no
    // revision counts as drawn.
    renderer.reset();
    painter.GetAtlas().Clear();
    drawnRevision.reset();
}

int Application::TargetFrameRate() const {
    return Time::targetFrameRate;
}

std::optional<SurfacePoint> Application::Locate(const std::string& path) const {
    const bool isInFront = path.starts_with(systemLayerPath);
    const Node* const target =
        isInFront ? Scene::Root().TryFind(path) : Kelvo_LayoutController::TF->TryFind(path);
    if (target && isInFront && !target->HasHitShape()) return LocateShown(*target);
    // Until a frame has taken the events that came, nobody knows whether the control still takes a tap.
    if (!target || Pointer::HasQueued()) return std::nullopt;
    // The layer in front takes taps through the fade.
    if ((!isInFront && Kelvo_SystemLayout::IsFading()) || Kelvo_ClickEvent::IsGuarded(*target))
        return std::nullopt;
    const std::vector<HitShape> shapes = Pointer::HitShapes();
    for (const HitShape& shape : shapes) {
        const Vec2 centre = shape.area.Centre();
        // The centre has to hit the target itself. Where another node covers it, the target's next
        // shape is tried, and without one there is no answer.
        if (shape.node.Get() != target || Pointer::NodeAt(shapes, centre) != target) continue;
        const Vec2 pixel = camera->WorldToDisplay().Point(centre);
        return SurfacePoint{pixel.x, pixel.y};
    }
    return std::nullopt;
}

std::optional<SurfacePoint> Application::LocateShown(const Node& target) const {
    if (!target.IsActive()) return std::nullopt;
    const Vec2 centre = target.WorldTransform().Point(target.GetLook().Area().Centre());
    const Vec2 pixel = camera->WorldToDisplay().Point(centre);
    return SurfacePoint{pixel.x, pixel.y};
}
