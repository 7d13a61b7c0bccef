#include "platform/desktop/Window.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <SDL.h>

#include <stdexcept>
#include <string_view>

#include "platform/Surface.h"

using Kind = PointerEvent::Kind;

namespace {

// Without a display SDL falls back on a driver that shows nothing, and reports success.
bool IsBlind(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

SDL_Window* OpenWindow(int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    return SDL_CreateWindow("Dexhall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// Asks the current window surface to keep its pixels through a swap, and tells whether it will. A driver
// whose configuration cannot, or a context made without EGL, leaves the surface as it was.
bool KeepPixelsThroughSwaps() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

Window::Display::Display() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger arrives as the left button
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX a missing driver ends the process inside Xlib, before the player can be told.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlind(SDL_GetCurrentVideoDriver())) {
        throw std::runtime_error(
            "there is no display to open a window on.\n"
            "Start the game from a desktop session, or play it in a browser with ./run --web.");
    }
}

Window::Display::~Display() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(int width, int height)
    : window(OpenWindow(width, height), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context) {
        throw std::runtime_error(std::string("this display offers no OpenGL ES 2 (") + SDL_GetError() +
                                 ").\nInstall a graphics driver, or play in a browser with ./run --web.");
    }
    SDL_GL_SetSwapInterval(1);
    Surface::keepsLastFrame = KeepPixelsThroughSwaps();
    SDL_StopTextInput();  // or an input method may pop up its keyboard
}

void Window::ReportSize(HostClient& client) const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
    client.Resize(width, height);
}

bool Window::DeliverEvents(HostClient& client) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window, client); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button, client); break;
            case SDL_MOUSEMOTION:
                MoveTo(event.motion.x, event.motion.y);
                Send(Kind::Move, client);
                break;
        }
    }
    return true;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::OnWindowEvent(const SDL_WindowEvent& event, HostClient& client) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: ReportSize(client); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (isPressed) Send(Kind::Cancel, client);
            isPressed = false;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // A drag goes on outside the window: SDL captures the mouse until the release.
            if (!isPressed) Send(Kind::Leave, client);
            break;
    }
}

void Window::OnButton(const SDL_MouseButtonEvent& event, HostClient& client) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.button != SDL_BUTTON_LEFT || isDown == isPressed) return;
    isPressed = isDown;
    MoveTo(event.x, event.y);
    Send(isDown ? Kind::Down : Kind::Up, client);
    const bool isGone = event.which == SDL_TOUCH_MOUSEID || SDL_GetMouseFocus() != window.get();
    if (!isDown && isGone) Send(Kind::Leave, client);
}

// On a dense display a point of the window is several pixels of its surface.
void Window::MoveTo(int x, int y) {
    int points = 0, pixels = 0;
    SDL_GetWindowSize(window.get(), &points, nullptr);
    SDL_GL_GetDrawableSize(window.get(), &pixels, nullptr);
    const float density = static_cast<float>(pixels) / static_cast<float>(points);
    pointer = {static_cast<float>(x) * density, static_cast<float>(y) * density};
}

void Window::Send(Kind kind, HostClient& client) const {
    client.Pointer({kind, pointer.x, pointer.y});
}
