// The one scene and its frame: pointer events, routines, clean-up.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Node.h"

class Scene {
public:
    // What hangs directly under the root outlives every screen.
    static Node& Root();

    static void RunFrame(double realSeconds);

    // Destroys and frees everything, routines included. Not from inside a frame.
    static void Clear();

    // Grows whenever something that is shown changes, so an unchanged frame need not be drawn.
    static std::uint64_t Revision();
    static void NoteChange();

    // The language of this frame's captions.
    static bool IsEnglish();

private:
    friend class Node;

    static void FreeLater(std::unique_ptr<Node> node);
};
