// Downloads bundles, keeps the latest version of each in the data folder, and holds those that are loaded.
#pragma once

#include "base/OrderedMap.h"
#include "framework/AssetBundle.h"

class Kelvo_AssetBundleLoader : public Component {
public:
    // `loadingAction` runs in every frame of the wait, and then one of the other two. A cached copy of this
    // version from this address saves the download.
    Routine LoadAssetBundleFromWWW(std::string bundleName, std::string url, Action loadingAction,
                                   Action successAction, Action errorAction, int version = 1);

    // These give nothing while the bundle is not loaded.
    Asset GetLoadedBundles(const std::string& bundleName, const std::string& fileName,
                           AssetKind kind = AssetKind::Any) const;
    std::optional<std::vector<Sprite>> GetLoadedBundlesAllSprite(const std::string& bundleName) const;

    bool IsDownLoaded(const std::string& bundleName) const { return loadedBundles.contains(bundleName); }

private:
    OrderedMap<std::string, AssetBundle> loadedBundles;
};
