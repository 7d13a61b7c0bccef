// The desktop window, with its OpenGL ES 2 context and its input.
#pragma once

#include <memory>

#include "platform/Host.h"

struct SDL_Window;
struct SDL_WindowEvent;
struct SDL_MouseButtonEvent;

class Window {
public:
    // Throws, with a message for the player, when there is no display or no OpenGL.
    Window(int width, int height);

    // Tells the client the surface's size, which also makes it draw afresh.
    void ReportSize(HostClient& client) const;
    // Hands the client what has happened since the last call; false once the player has left.
    bool DeliverEvents(HostClient& client);

    bool IsMinimized() const;
    void Present();

private:
    // SDL's video subsystem, which must outlive the window and the context.
    struct Display {
        Display();
        ~Display();
    };

    void OnWindowEvent(const SDL_WindowEvent& event, HostClient& client);
    void OnButton(const SDL_MouseButtonEvent& event, HostClient& client);
    void MoveTo(int x, int y);
    void Send(PointerEvent::Kind kind, HostClient& client) const;

    Display display;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    SurfacePoint pointer;
    bool isPressed = false;
};
