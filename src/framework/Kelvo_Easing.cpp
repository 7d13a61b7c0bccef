/*
 * Builds the easing curves from small shape functions over progress from 0 to 1. Curve wraps a
 * shape into an EasingFunction that scales it by the change and adds the start value.
 */
#include "framework/Kelvo_Easing.h"

namespace {

template <int power>
float In(float progress) {
    float value = 1;
    for (int i = 0; i < power; ++i) value *= progress;
    return value;
}

// In, mirrored in time and value: it starts fast and slows down. For power 2, halfway gives 1 -
// 0.25 = 0.75.
template <int power>
float Out(float progress) {
    return 1 - In<power>(1 - progress);
}

// `shape` maps the share of the time to the share of the change. No duration at all is over at once.
EasingFunction Curve(float (*shape)(float)) {
    // Linear from 10 with a change of 20, 1 s into 4 s, gives 10 + 20 * 0.25 = 15.
    return [shape](float time, float start, float change, float duration) {
        return start + change * shape(duration == 0 ? 1 : time / duration);
    };
}

}  // namespace

const EasingFunction Kelvo_Easing::Empty = Curve([](float) { return 0.0f; });
const EasingFunction Kelvo_Easing::Linear = Curve(In<1>);
const EasingFunction Kelvo_Easing::QuadraticIn = Curve(In<2>);
const EasingFunction Kelvo_Easing::QuadraticOut = Curve(Out<2>);
// Each half is a curve squeezed to half size: 0.25 gives 0.125 and 0.75 gives 0.875.
const EasingFunction Kelvo_Easing::QuadraticInOut =
    Curve([](float u) { return u < 0.5f ? In<2>(2 * u) / 2 : (1 + Out<2>(2 * u - 1)) / 2; });
const EasingFunction Kelvo_Easing::QuarticIn = Curve(In<4>);
const EasingFunction Kelvo_Easing::QuarticOut = Curve(Out<4>);
const EasingFunction Kelvo_Easing::QuinticIn = Curve(In<5>);
const EasingFunction Kelvo_Easing::QuinticOut = Curve(Out<5>);
// Both halves give 0.96875 at the middle, so they join without a step; at 1 the value is back at
// the start.
const EasingFunction Kelvo_Easing::QuinticJump =
    Curve([](float u) { return u < 0.5f ? Out<5>(u) : 1 - In<5>(u); });
