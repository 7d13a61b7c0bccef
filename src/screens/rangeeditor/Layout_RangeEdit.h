// The slot picker: the type of range, the player's seat and, against a raise, the opener's seat.
#pragma once

#include "framework/Kelvo_LayoutBase.h"

class Layout_RangeEdit : public Kelvo_LayoutBase {
public:
    void OnActiveLayout() override;

private:
    // Each shows its panel, drawn afresh from the saved ranges.
    void RangeSelect();
    void PositionSelect();
    void RaiserSelect();

    Node& ShowPanel(std::string_view name);
    void Localize();
};
