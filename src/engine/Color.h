// Red, green, blue and alpha, each from 0 to 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White(float alpha = 1) { return {1, 1, 1, alpha}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
    static constexpr Color Grey(float level) { return {level, level, level, 1}; }
    // Bits above the lowest 24 are masked off, so an alpha in the low byte must be shifted out
    // first. 0xff8000 gives 1, 128/255 and 0.
    static constexpr Color FromHex(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
    }
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view code);

    // Channel by channel, alpha too: White(0.5f) as a factor halves the alpha alone.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    bool operator==(const Color&) const = default;
};
