// Lets a finger drag its node up and down, slide on after a flick, and spring back from beyond its bounds.
// A touch that scrolls the node, or stops it in motion, is no click on what lies under the finger.
#pragma once

#include "framework/Kelvo_Behaviour.h"

class ScrollController : public Kelvo_Behaviour {
public:
    // The running or last drag went far enough to be a scroll, not a tap. Both are cleared at each press.
    static inline bool isScrolled = false;
    static inline bool forceStop = false;

    // The bounds of the node's local y.
    float minY = 0;
    float maxY = 0;
    // For scenes measured in half screen heights: pointer moves count 360 times, and any flick slides.
    bool isOldSystemMode = false;

    Node& TF() const { return GetNode(); }

    void Press();
    void Release();

private:
    Routine GetNowPosition();
    void Move(float moveY);
    void OnReleaseDisplay(float velocity);
    void Slide(float distance);
    void BoundReturn();
    void Glide(const char* tag, float toY, std::function<void(float)> step, Action finishAction = {});

    float Y() const { return TF().Position().y; }
    void SetY(float y);
    bool IsInside() const { return Y() >= minY && Y() <= maxY; }

    Vec3 firstPosition;
    // The pointer's y one and two steps of the drag ago.
    float beforePosition = 0;
    float before2Position = 0;
    RoutineHandle tapping;
    float glideLeft = 0;  // how far a slide or a return has yet to go
};
