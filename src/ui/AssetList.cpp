/*
 * Tells the asset registry in which resource folder each name is found. Screens, popups and the
 * card back come from a fixed table. The faces are registered by a function of their own, because
 * their folder depends on the saved colour setting and they have to be registered again when it
 * changes.
 */
#include "ui/AssetList.h"

#include "framework/Kelvo_Asset.h"
#include "store/UserData.h"
#include "ui/Screens.h"

namespace {

// Several names may share a folder, as the training screen and its result do.
constexpr std::pair<const char*, const char*> folders[] = {
    {Screens::title, "Layout/Title"},
    {Screens::game, "Layout/Game"},
    {Screens::handHistory, "Layout/HandHistory"},
    {Screens::training, "Layout/PreFlopTraining"},
    {Screens::trainingResult, "Layout/PreFlopTraining"},
    {Screens::setting, "Layout/Setting"},
    {Screens::rangeMake, "Layout/RangeMake"},
    {Screens::rangeEdit, "Layout/RangeEdit"},
    {Popups::promotion, "Layout/PopupAd"},
    {Popups::numberEdit, "Layout/RangeMake"},
    {Popups::handRange, "Layout/RangeEdit"},
    {Popups::customNotice, "Layout/Setting"},
    {AssetList::cardBack, "CardImage"},
};

}  // namespace

void AssetList::Initialize() {
    Kelvo_Asset::Initialize();
    for (const auto& [name, folder] : folders)
        Kelvo_Asset::Add(name, Kelvo_Asset::AssetType::Resources, folder);
    SetCardColor();
}

void AssetList::SetCardColor() {
    const bool isFourColor = UserData::GetCardColorSetting() == CardColorSetting::fourColor;
    // Thirteen ranks by four suits. Their order does not matter, as each card is registered under
    // its own name.
    for (const char rank : std::string_view("23456789AJKQT")) {
        for (const char suit : std::string_view("cdhs")) {
            // The two characters form the name, so 'A' and 'h' give "Ah". The card back keeps its
            // one folder in either colour scheme.
            Kelvo_Asset::Add({rank, suit}, Kelvo_Asset::AssetType::Resources,
                             isFourColor ? "CardImage/4Color" : "CardImage");
        }
    }
}
