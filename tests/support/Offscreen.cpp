/*
 * Renders the application into an EGL pixel buffer and copies the pixels into an Image, which
 * SavePng can write out. RenderOffscreen makes a new context and then draws through
 * RedrawOffscreen, which by itself uses whatever context is current. So RenderOffscreen has to
 * come first.
 */
#include "support/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <stdexcept>

namespace {

void MakeContext(int width, int height) {
    // Mesa's surfaceless platform needs no display server, so this also runs on a machine without
    // a screen.
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // The sizes asked for here are minimums: a config with ten bits of red matches as well, which
    // is why the exact depth is checked below.
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
        EGL_NONE};
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig configs[64]{};
    EGLint count = 0;
    eglInitialize(display, nullptr, nullptr);
    eglChooseConfig(display, wanted, configs, std::size(configs), &count);
    // The deepest come first; a window has eight bits a channel, which round what is drawn on them.
    const auto isOfWindows = [&](EGLConfig candidate) {
        EGLint red = 0;
        return eglGetConfigAttrib(display, candidate, EGL_RED_SIZE, &red) && red == 8;
    };
    const EGLConfig* const found = std::find_if(configs, configs + count, isOfWindows);
    // Without a config of exactly eight bits, the first match has to do.
    const EGLConfig config = found != configs + count ? *found : configs[0];
    const EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    if (!eglMakeCurrent(display, surface, surface, eglCreateContext(display, config, nullptr, version))) {
        throw std::runtime_error("no OpenGL ES 2 context without a window");
    }
}

}  // namespace

Image RenderOffscreen(Application& application, int width, int height) {
    // The leak checker ignores what is allocated during this scope, including the application's
    // own allocations.
    const __lsan::ScopedDisabler driverKeepsItsMemory;
    MakeContext(width, height);
    // Textures and buffers belong to the context in which they were made, so the application has
    // to hear of the new one before it draws.
    application.GraphicsReset();
    return RedrawOffscreen(application, width, height);
}

Image RedrawOffscreen(Application& application, int width, int height) {
    const __lsan::ScopedDisabler driverKeepsItsMemory;
    const Vec2 usualSize = Camera::displaySize;
    application.Resize(width, height);
    application.Draw();
    // The application gets its former size back, so that the picture's size does not carry over
    // into the rest of the test.
    application.Resize(static_cast<int>(usualSize.x), static_cast<int>(usualSize.y));

    // Starting with a size_t keeps the whole product from being computed in int.
    Image image{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    for (int row = 0; row < height; ++row) {
        // OpenGL counts rows from the bottom and Image from the top: at height 720, row 0 is read
        // from y = 719.
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.rgba[4 * width * row]);
    }
    return image;
}

void SavePng(const Image& image, const std::string& path) {
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    // Saving only reads them, which makes the const_cast harmless.
    SDL_Surface* const surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                           image.height, 32, 4 * image.width, SDL_PIXELFORMAT_RGBA32);
    const int status = IMG_SavePNG(surface, path.c_str());
    // Freed before the status is looked at, so that the throw does not leak it.
    SDL_FreeSurface(surface);
    if (status != 0) throw std::runtime_error("cannot write " + path);
}
