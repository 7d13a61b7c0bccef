// The seam between the game and whatever shows it: a desktop window or a browser page.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// Mouse and touch as one pointer, in pixels of the drawing surface from its top left corner.
struct PointerEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        Cancel,  // a cancelled touch or lost focus: a release, but never a click
        Leave,   // the pointer is over nothing: a lifted finger, or a mouse that left the window
    };
    Kind kind = Kind::Move;
    float x = 0;
    float y = 0;
};

// A place on the drawing surface, in pixels from its top left corner.
struct SurfacePoint {
    float x = 0;
    float y = 0;
};

// The game as its host sees it. An OpenGL ES 2 context is current during every call.
class HostClient {
public:
    virtual ~HostClient() = default;

    // The surface's size in pixels; called before the first frame. Also asks for a fresh picture.
    virtual void Resize(int width, int height) = 0;
    virtual void Pointer(PointerEvent event) = 0;
    // Runs one frame of the game, `seconds` after the last.
    virtual void Update(double seconds) = 0;
    // Draws, unless the picture is the same as last time; true when there is something to present.
    virtual bool Draw() = 0;
    // The context was replaced by a new, empty one.
    virtual void GraphicsReset() = 0;
    virtual int TargetFrameRate() const = 0;

    // The centre of the touch area at a scene path, as "Layout_Title/Top/ButtonHistory/ClickTarget".
    // Nothing when there is none, or when a tap there would not reach it now (hidden, covered, or during
    // a fade). Changes nothing; the end-to-end tests aim and wait with it. A path into the layer in front
    // of the screens, as "Kelvo_SystemLayout/SaveNotice/Close", may be tapped during a fade; one to a
    // part of it that takes no taps, as ".../SaveNotice/Headline", gives the centre of what shows there.
    virtual std::optional<SurfacePoint> Locate(const std::string& path) const = 0;
};

// Sets the platform up (device, storage, resources, addresses), makes the client and runs it until the
// player leaves. Gives the program's exit code.
int RunHost(int argc, char** argv, std::function<std::unique_ptr<HostClient>()> makeClient);
