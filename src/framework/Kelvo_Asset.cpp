#include "framework/Kelvo_Asset.h"

#include "base/Log.h"

OrderedMap<std::string, Kelvo_Asset::AssetType> Kelvo_Asset::types;
OrderedMap<std::string, std::string> Kelvo_Asset::targets;
OrderedMap<std::string, std::string> Kelvo_Asset::fileNames;
OrderedMap<std::string, AssetKind> Kelvo_Asset::typeofs;

namespace {

Asset LoadResource(const std::string& path, AssetKind kind) {
    if (kind == AssetKind::Any || kind == AssetKind::Template) {
        if (ObjectTemplate tree = Template::Load(path)) return tree;
    }
    if (kind == AssetKind::Any || kind == AssetKind::Sprite) {
        if (Sprite sprite = Picture::Load(path)) return sprite;
    }
    return {};
}

template <class Pointer>
Pointer As(const Asset& asset) {
    const Pointer* const value = std::get_if<Pointer>(&asset);
    return value ? *value : nullptr;
}

}  // namespace

void Kelvo_Asset::Initialize() {}

void Kelvo_Asset::Add(const std::string& assetName, AssetType assetType, const std::string& target,
                      const std::string& fileName, std::optional<AssetKind> kind) {
    types[assetName] = assetType;
    targets[assetName] = assetType == AssetType::AssetBundle ? target.substr(0, target.find('/')) : target;
    fileNames[assetName] = fileName.empty() ? assetName : fileName;
    if (kind) typeofs[assetName] = *kind;
}

bool Kelvo_Asset::IsAdded(const std::string& assetName) {
    return types.contains(assetName);
}

const OrderedMap<std::string, Kelvo_Asset::AssetType>& Kelvo_Asset::GetAddedList() {
    return types;
}

std::unique_ptr<Node> Kelvo_Asset::Instantiate(const std::string& assetName) {
    if (!IsAdded(assetName)) throw std::runtime_error("Kelvo_Asset : [" + assetName + "] is not added!");
    if (types.at(assetName) == AssetType::AssetBundle) return nullptr;
    const ObjectTemplate tree = LoadTemplate(assetName);
    return tree ? tree->Clone() : nullptr;
}

Asset Kelvo_Asset::Load(const std::string& assetName, AssetKind kind) {
    if (!IsAdded(assetName)) {
        Log::Error("Kelvo_Asset:「" + assetName + "」はAddされていません！");
        return {};
    }
    Asset asset = LoadResource(Folder(assetName) + fileNames.at(assetName), kind);
    if (std::holds_alternative<std::monostate>(asset)) {
        Log::Warning("Kelvo_Asset:「" + assetName + "」は Resources::Read( " + Folder(assetName) + assetName +
                     " ) の結果Nullでした");
    }
    return asset;
}

Asset Kelvo_Asset::Load(const std::string& assetName) {
    return Load(assetName, typeofs.contains(assetName) ? typeofs.at(assetName) : AssetKind::Any);
}

Sprite Kelvo_Asset::LoadSprite(const std::string& assetName) {
    return As<Sprite>(Load(assetName, AssetKind::Sprite));
}

ObjectTemplate Kelvo_Asset::LoadTemplate(const std::string& assetName) {
    return As<ObjectTemplate>(Load(assetName, AssetKind::Template));
}

std::string Kelvo_Asset::Folder(const std::string& assetName) {
    const std::string& target = targets.at(assetName);
    return target.ends_with('/') ? target : target + "/";
}
