// Runs the real application headless, on a simulated clock, and plays it by pointer events alone.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Application.h"

// Paths start at the current screen ("Top/ButtonHistory/ClickTarget"), at an open popup's name
// ("Popup_NumberEdit/ButtonOK/ClickTarget") or at the layer in front ("Kelvo_SystemLayout/SaveMark").
// Points are in layout units. What cannot be done throws.
class Driver {
public:
    static constexpr double frameTime = 1.0 / 60;

    // Transfers take real time. While this is on, each ends before the next frame, so that runs repeat
    // exactly.
    bool awaitsNetwork = true;
    // Called after each frame, to look at what it shows.
    std::function<void()> afterFrame;

    // Starts the application, in place of any earlier one, and waits until the title has faded in.
    // Headless::SetUp comes first.
    void Launch(Vec2 displaySize = {1280, 720});
    // The same, but it runs no frame.
    void BeginLaunch(Vec2 displaySize = {1280, 720});
    void Quit() { application.reset(); }
    Application& App() { return application.value(); }

    void RunFrames(int count);
    void RunFor(double seconds);
    // Runs frames until `isDone`; `what` names the wait when `seconds` of game time are not enough.
    void RunUntil(const std::function<bool()>& isDone, const std::string& what, double seconds = 30);
    // Until that screen is shown and its fade has cleared.
    void AwaitScreen(const std::string& layoutName);
    // Switches there directly, without a tap.
    void GoTo(const std::string& layoutName);

    Node& At(const std::string& path) const;
    bool IsVisible(const std::string& path) const;
    // Shown, not covered, and past the fade and its tap guards.
    bool CanTap(const std::string& path) const;
    Vec2 CentreOf(const std::string& path) const;

    // Waits until the control can be tapped, then taps it as a finger does.
    void Tap(const std::string& path);
    // Taps where it is, at once, whatever is there.
    void TapNow(const std::string& path) { TapAt(CentreOf(path)); }
    void TapAt(Vec2 point);

    // Each sends its event and runs one frame.
    void PressAt(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();
    void CancelTouch();
    // Press, move in a straight line over `frames` frames, release.
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    // Queues an event without running a frame.
    void Send(PointerEvent::Kind kind, Vec2 point);

private:
    static bool IsInFront(const std::string& path);
    std::string FromScreenRoot(const std::string& path) const;

    std::optional<Application> application;
    Vec2 finger;
};
