// Registers every screen, popup and card picture with the asset registry.
#pragma once

struct AssetList {
    static constexpr const char* cardBack = "Ura";

    static void Initialize();

    // Registers the 52 faces again, in the colours that the player has chosen.
    static void SetCardColor();
};
