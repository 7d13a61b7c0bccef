// Maps the scene to the display, so that one area around the origin is whole, centred and as large as fits.
#pragma once

#include "base/Geometry.h"
#include "engine/Component.h"

class Camera : public Component {
public:
    // The display in pixels, kept up to date by the application.
    static inline Vec2 displaySize{1, 1};

    void Frame(Vec2 area) { framedArea = area; }

    // Display positions are pixels from the top left corner.
    Transform WorldToDisplay() const {
        const float zoom = std::min(displaySize.x / framedArea.x, displaySize.y / framedArea.y);
        return {{zoom, 0}, {0, -zoom}, displaySize * 0.5f};
    }
    Vec2 DisplayToWorld(Vec2 position) const { return WorldToDisplay().InversePoint(position); }

private:
    Vec2 framedArea{1, 1};
};
