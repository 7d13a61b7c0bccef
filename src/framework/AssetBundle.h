// The assets of one download. A bundle is a tar archive of templates (.json), pictures (.png, .jpg) and
// clips (.wav), each known by its file name without folder or ending.
#pragma once

#include <optional>
#include <vector>

#include "framework/Asset.h"
#include "framework/Kelvo_Behaviour.h"

class AssetBundle {
public:
    // Fills `bundle`, a local of the awaiting routine, unless the archive or one of its assets is broken,
    // or it holds more than 64 templates or 256 MB of pixels.
    // `onWait` runs in every frame that the pictures take.
    static Routine Unpack(std::string archive, std::optional<AssetBundle>& bundle, Action onWait);

    Asset Load(const std::string& fileName, AssetKind kind) const;
    // In the archive's order.
    std::vector<Sprite> AllSprites() const;

private:
    std::vector<std::pair<std::string, Asset>> assets;
};
