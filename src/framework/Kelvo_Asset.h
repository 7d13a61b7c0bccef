// The asset registry: screens, popups, pictures and sounds by short name instead of by path.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "framework/Kelvo_AssetBundleLoader.h"

// A load that finds nothing logs why and gives nothing.
class Kelvo_Asset {
public:
    enum class AssetType { Resources, AssetBundle };

    Kelvo_Asset() = delete;

    static void Initialize();

    // `target` is a folder of the resources, or a bundle's name. The file is named as the asset unless
    // `fileName` says otherwise. Adding a name again replaces all but its kind.
    static void Add(const std::string& assetName, AssetType assetType, const std::string& target,
                    const std::string& fileName = "", std::optional<AssetKind> kind = {});
    static bool IsAdded(const std::string& assetName);
    static const OrderedMap<std::string, AssetType>& GetAddedList();

    // A copy of a built-in template, without a parent. Throws for a name that was never added.
    static std::unique_ptr<Node> Instantiate(const std::string& assetName);
    // Reads a built-in template before its first Instantiate, when the wait suits better. Whatever goes wrong
    // is left for Instantiate to tell.
    static void ReadAhead(const std::string& assetName);

    static Asset Load(const std::string& assetName, AssetKind kind);
    static Asset Load(const std::string& assetName);
    static Sprite LoadSprite(const std::string& assetName);
    static ObjectTemplate LoadTemplate(const std::string& assetName);
    static Clip LoadAudioClip(const std::string& assetName);

    // A sheet of pictures is a folder of the resources, or a whole bundle. LoadAllSprite looks for the folder
    // under the asset's own name; LoadMultipleSprite under its file name, and only once.
    static std::optional<std::vector<Sprite>> LoadAllSprite(const std::string& assetName);
    static Sprite LoadMultipleSprite(const std::string& assetName, const std::string& pictureName);

    static void AddAssetBundleUrl(const std::string& bundleName, const std::string& url);
    // `loadingAction` runs in every frame of the wait, and then one of the other two.
    static void DownloadAssetBundle(const std::string& bundleName, Action loadingAction, Action successAction,
                                    Action errorAction, int version = 1);
    static bool IsDownLoaded(const std::string& bundleName);
    // Stops the running downloads, without a callback. What is registered or loaded stays.
    static void ReInitialize();
    // One bundle serves every platform.
    static std::string MultiPlatformAssetUrl(const std::string& url) { return url; }

private:
    // These two log when the answer is no.
    static bool CheckAdded(const std::string& assetName);
    static bool CheckDownLoaded(const std::string& bundleName);

    static std::optional<std::vector<Sprite>> LoadSheet(const std::string& assetName,
                                                        const std::string& fileName);
    static void WarnMissing(const std::string& assetName, const char* operation);
    // With its closing slash.
    static std::string Folder(const std::string& assetName);

    static OrderedMap<std::string, AssetType> types;
    static OrderedMap<std::string, std::string> targets;
    static OrderedMap<std::string, std::string> fileNames;
    static OrderedMap<std::string, AssetKind> typeofs;
    static OrderedMap<std::string, std::string> assetUrl;
    static OrderedMap<std::string, OrderedMap<std::string, Sprite>> multiSpriteCache;
    static inline std::vector<RoutineHandle> downloadRoutineList;
    static inline Handle<Kelvo_AssetBundleLoader> assetBundleLoader;
};
