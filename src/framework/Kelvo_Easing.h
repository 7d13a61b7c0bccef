// The curves along which an animation runs from its start value to its end value.
#pragma once

#include <functional>

using EasingFunction =
    std::function<float(float currentTime, float startValue, float changeInValue, float duration)>;

struct Kelvo_Easing {
    static const EasingFunction Empty;  // stays at the start value
    static const EasingFunction Linear;
    static const EasingFunction QuadraticIn;
    static const EasingFunction QuadraticOut;
    static const EasingFunction QuadraticInOut;
    static const EasingFunction QuarticIn;
    static const EasingFunction QuarticOut;
    static const EasingFunction QuinticIn;
    static const EasingFunction QuinticOut;
    static const EasingFunction QuinticJump;  // almost to the end value, and back
};
