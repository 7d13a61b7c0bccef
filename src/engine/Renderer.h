// Draws a draw list with OpenGL ES 2, in the window and in WebGL alike.
#pragma once

#include "engine/Atlas.h"
#include "engine/DrawList.h"

// It owns the state of the current context, and its objects go with that context.
class Renderer {
public:
    // Throws when the shaders do not build.
    Renderer();

    void Draw(const DrawList& list, Atlas& atlas, Vec2 displaySize);

private:
    void UpdateTexture(Atlas& atlas);

    int scalesLocation = 0;
    int textureSide = 0;
};
