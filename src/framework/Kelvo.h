// The size that every screen is laid out for, around the origin.
#pragma once

struct Kelvo {
    static constexpr float baseWidth = 1280;
    static constexpr float baseHeight = 720;
};
