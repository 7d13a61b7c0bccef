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

    struct Program {
        unsigned id = 0;
        int scalesLocation = 0;
    };

    Program plain;  // inside a box, where its edge needs no working out
    Program edged;
    int textureSide = 0;
};
