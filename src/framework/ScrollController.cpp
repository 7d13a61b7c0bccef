/*
 * Press starts a routine that moves the node by the pointer's change in each frame. Release,
 * called by the click event or by that routine when the pointer is up, turns the last moves into a
 * velocity, and from it the node stays, slides or returns to its bounds. Slides and returns are
 * animation tasks that record in glideLeft how far they have to go, which the next Press reads to
 * tell a caught glide from a resting node.
 */
#include "framework/ScrollController.h"

#include "engine/Pointer.h"
#include "engine/Time.h"

namespace {

constexpr float scrollDistance = 20;
constexpr float velocityPerMove = 2.08f;
constexpr float slideThresholdSquared = 50;
constexpr float glideTime = 1;
constexpr float creepDistance = 2;  // over the last units of a glide the node seems to stand
constexpr float dampingTime = 0.3f;
constexpr float oldSystemScale = 360;
constexpr float oldSystemScrollMove = 3;

float PointerY() {
    return Pointer::WorldPosition().y;
}

}  // namespace

void ScrollController::Press() {
    if (tapping.IsRunning()) return;
    TaskAllClear();
    // glideLeft still holds what the last step of the glide wrote, so more than 2 units means that
    // this touch caught the node in visible motion.
    if (std::exchange(glideLeft, 0) > creepDistance) Pointer::CancelClick();
    tapping = StartRoutine(GetNowPosition());
    forceStop = false;
    isScrolled = false;
    firstPosition = TF().Position();
}

Routine ScrollController::GetNowPosition() {
    // Both start at the pointer, so the first pass moves nothing and no earlier drag leaks into
    // the release velocity.
    beforePosition = before2Position = PointerY();
    do {
        Move(beforePosition - PointerY());
        before2Position = std::exchange(beforePosition, PointerY());
        co_await NextFrame();
    } while (Pointer::IsDown());
    // A tap guard dropped the release; the list must not go on following a pointer that is up.
    Release();
}

void ScrollController::Move(float moveY) {
    if (forceStop) return;
    if (isOldSystemMode) moveY *= oldSystemScale;
    float y = Y() - moveY;
    // From a bound outwards the node follows at half speed: with maxY 100, a node at 100 and the
    // pointer 10 higher, y becomes 110 and then 105.
    if (y >= maxY) y += moveY / 2;
    if (y <= minY) y += moveY / 2;
    SetY(y);
    if (isOldSystemMode && std::abs(moveY) > oldSystemScrollMove) isScrolled = true;
    if (std::abs(y - firstPosition.y) > scrollDistance) isScrolled = true;
}

void ScrollController::Release() {
    // The click event and the end of the drag routine can both call this; the later one finds the
    // drag stopped and does nothing.
    if (!tapping.IsRunning()) return;
    tapping.Stop();
    if (isScrolled) Pointer::CancelClick();
    const float lastMove = beforePosition - PointerY();
    const float lastTwoMoves = before2Position - PointerY();
    // The longer of the last one and last two moves counts, so a finger that rests for the final
    // frame still flicks: pointer positions 10, 30, 30 give moves of 0 and -20, and a velocity of
    // -41.6.
    OnReleaseDisplay((std::abs(lastMove) < std::abs(lastTwoMoves) ? lastTwoMoves : lastMove) *
                     velocityPerMove);
}

void ScrollController::OnReleaseDisplay(float velocity) {
    // The threshold is for the square, so a speed below about 7.07 does not slide, but a node
    // beyond its bounds still returns.
    if (!isOldSystemMode && velocity * velocity < slideThresholdSquared) return BoundReturn();
    if (!isScrolled) return;
    if (velocity == 0 || !IsInside()) return BoundReturn();
    Slide(-2 * velocity * (isOldSystemMode ? oldSystemScale : 1));
}

// Once past a bound the slide is damped to nothing within `dampingTime`, and then returns.
void ScrollController::Slide(float distance) {
    auto step = [this, previous = Y(), isOverBound = false, budget = dampingTime](float value) mutable {
        // Adds the change in the eased value instead of setting the value itself, since damped
        // steps fall behind the curve. Once 0.1 s of the budget is spent, a change counts 2 * 0.2
        // = 0.4 times.
        SetY(Y() + (value - previous) * (isOverBound ? 2 * budget : 1));
        previous = value;
        isOverBound = isOverBound || !IsInside();
        if (isOverBound) budget -= Time::FrameTime();
        if (budget < 0) BoundReturn();
    };
    // The finish action catches a slide that ends beyond a bound before its damping budget is used
    // up.
    Glide("SlipY", Y() + distance, step, [this] { BoundReturn(); });
}

void ScrollController::BoundReturn() {
    if (IsInside()) return;
    TaskAllClear();
    Glide("BoundReturn", Y() > maxY ? maxY : minY, [this](float y) { SetY(y); });
}

void ScrollController::Glide(const char* tag, float toY, std::function<void(float)> step,
                             Action finishAction) {
    AddAnimationTask({.tag = tag,
                      .duration = glideTime,
                      .startValue = Y(),
                      .endValue = toY,
                      .animationFunc = Kelvo_Easing::QuinticOut,
                      .runningAction =
                          [this, toY, step = std::move(step)](float y) {
                              glideLeft = std::abs(toY - y);
                              step(y);
                          },
                      .finishAction = std::move(finishAction)});
}

void ScrollController::SetY(float y) {
    TF().SetPosition({TF().Position().x, y, TF().Position().z});
}
