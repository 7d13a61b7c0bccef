// A text set in lines: every glyph's place around the node's origin, in layout units.
#pragma once

#include <string>
#include <vector>

#include "engine/Look.h"

struct TextLayout {
    struct Glyph {
        int index;
        Vec2 pen;  // on the baseline
        Color color;
    };

    static TextLayout Of(const std::string& text, const TextStyle& style);

    std::vector<Glyph> glyphs;
    float fontSize = 0;  // after shrinking to fit
    Rect bounds;
    Rect iconArea;
    bool isEnglish = false;
};
