// The asset registry: screens, popups and pictures by short name instead of by path.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "base/OrderedMap.h"
#include "engine/Picture.h"
#include "engine/Template.h"

enum class AssetKind { Any, Template, Sprite };
using Asset = std::variant<std::monostate, ObjectTemplate, Sprite>;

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

    static Asset Load(const std::string& assetName, AssetKind kind);
    static Asset Load(const std::string& assetName);
    static Sprite LoadSprite(const std::string& assetName);
    static ObjectTemplate LoadTemplate(const std::string& assetName);

private:
    // With its closing slash.
    static std::string Folder(const std::string& assetName);

    static OrderedMap<std::string, AssetType> types;
    static OrderedMap<std::string, std::string> targets;
    static OrderedMap<std::string, std::string> fileNames;
    static OrderedMap<std::string, AssetKind> typeofs;
};
