// Draws a draw list with OpenGL ES 2, in the window and in WebGL alike.
#pragma once

#include "engine/Atlas.h"
#include "engine/ChangedArea.h"
#include "engine/DrawList.h"

// It owns the state of the current context, and its objects go with that context.
class Renderer {
public:
    // Throws when the shaders do not build.
    Renderer();

    // Draws what has changed since the last call, and tells whether there is a new picture to present.
    bool Draw(const DrawList& list, Atlas& atlas, Vec2 displaySize);
    // The next call gives a picture to present even when nothing has changed, as a surface that was covered
    // needs.
    void ShowAgain() { isAskedToShow = true; }

private:
    // Tells whether pictures may have moved in the atlas, rather than only been added.
    bool UpdateTexture(Atlas& atlas);
    void KeepFrameOf(Vec2 displaySize);
    void DrawOnSurface();
    void CopyKeptFrame();
    void DrawChanged(const DrawList& list, const Rect& changed, Vec2 displaySize);

    struct Program {
        unsigned id = 0;
        int scalesLocation = 0;
    };

    Program plain;  // inside a box, where its edge needs no working out
    Program edged;
    unsigned copy = 0;
    unsigned cornerBuffer = 0, quadBuffer = 0;
    int textureSide = 0;
    std::uint64_t atlasClears = 0;

    unsigned frameBuffer = 0, frameTexture = 0;
    int frameWidth = 0, frameHeight = 0;  // none while the frame is drawn on the surface
    bool isOnSurface = false;
    bool isAskedToShow = false;
    ChangedArea changedArea;
};
