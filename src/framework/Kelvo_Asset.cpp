/*
 * Resolves short asset names to templates, pictures and clips. Add records where a name points,
 * and the loads then go one of two ways: to a file of the resources at folder plus file name, or
 * to a bundle held by the shared loader component. Initialize has to run before anything that
 * touches a bundle, since those calls go through that component. The typed loads ask for one kind
 * and unwrap the result, so a failure reaches the caller as null.
 */
#include "framework/Kelvo_Asset.h"

#include <map>

#include "base/Log.h"
#include "engine/Scene.h"
#include "platform/Resources.h"

// Add fills this map together with `targets` and `fileNames`, so a name found here can be looked
// up in the other two without a further check.
OrderedMap<std::string, Kelvo_Asset::AssetType> Kelvo_Asset::types;
OrderedMap<std::string, std::string> Kelvo_Asset::targets;
OrderedMap<std::string, std::string> Kelvo_Asset::fileNames;
// Holds a name only if some Add gave it a kind; Load falls back to Any for the rest.
OrderedMap<std::string, AssetKind> Kelvo_Asset::typeofs;
OrderedMap<std::string, std::string> Kelvo_Asset::assetUrl;
OrderedMap<std::string, OrderedMap<std::string, Sprite>> Kelvo_Asset::multiSpriteCache;

namespace {

Clip LoadClip(const std::string& path) {
    static std::map<std::string, Clip> loaded;
    // A reference to the map's own slot, so the assignment below stores the clip for later calls.
    // A clip that came out null leaves the slot null and is tried again next time.
    Clip& clip = loaded[path];
    if (!clip) clip = AudioClip::FromWav(Resources::Read(path + ".wav").value_or(""));
    return clip;
}

// With Any the order decides: a template is preferred to a picture, and a picture to a clip, when
// a path has more than one of them.
Asset LoadResource(const std::string& path, AssetKind kind) {
    if (kind == AssetKind::Any || kind == AssetKind::Template) {
        if (ObjectTemplate tree = Template::Load(path)) return tree;
    }
    if (kind == AssetKind::Any || kind == AssetKind::Sprite) {
        if (Sprite sprite = Picture::Load(path)) return sprite;
    }
    if (kind == AssetKind::Any || kind == AssetKind::Clip) {
        if (Clip clip = LoadClip(path)) return clip;
    }
    return {};
}

// The picture at `path` and those in the folder of that name. Nothing when one of them is broken.
std::optional<std::vector<Sprite>> LoadResourceSprites(const std::string& path) {
    constexpr std::string_view ending = ".png";
    std::vector<Sprite> sprites;
    // The single picture is optional: when it is missing, the folder alone makes up the sheet. If
    // both are missing the result is an empty list, not a failure.
    if (Sprite single = Picture::Load(path)) sprites.push_back(std::move(single));
    for (const std::string& file : Resources::List(path)) {
        if (!file.ends_with(ending)) continue;
        // Picture::Load is given the path without the ending, so "star.png" in the folder "icons"
        // is asked for as "icons/star".
        sprites.push_back(Picture::Load(path + "/" + file.substr(0, file.size() - ending.size())));
        if (!sprites.back()) return std::nullopt;
    }
    return sprites;
}

}  // namespace

void Kelvo_Asset::Initialize() {
    // A second call must not replace the loader, because the loaded bundles live in it.
    if (assetBundleLoader) return;
    assetBundleLoader = Scene::Root().AddChild("Kelvo_AssetBundleLoader").Add<Kelvo_AssetBundleLoader>();
}

void Kelvo_Asset::Add(const std::string& assetName, AssetType assetType, const std::string& target,
                      const std::string& fileName, std::optional<AssetKind> kind) {
    types[assetName] = assetType;
    // For a bundle only the part before the first slash counts: "stage1/icons" becomes "stage1".
    // Without a slash `find` gives npos and the whole target is kept.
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
    // Templates in bundles are not instantiated here: the answer is null without a load or a log
    // entry. LoadTemplate does reach them.
    if (types.at(assetName) == AssetType::AssetBundle) return nullptr;
    const ObjectTemplate tree = LoadTemplate(assetName);
    return tree ? tree->Clone() : nullptr;
}

void Kelvo_Asset::ReadAhead(const std::string& assetName) {
    if (!IsAdded(assetName) || types.at(assetName) != AssetType::Resources) return;
    try {
        // Asks Template directly, because Load would log a warning for a missing file, and that is
        // left to Instantiate.
        Template::Load(Folder(assetName) + fileNames.at(assetName));
    } catch (const std::exception&) {
    }
}

Asset Kelvo_Asset::Load(const std::string& assetName, AssetKind kind) {
    if (!CheckAdded(assetName)) return {};
    // Both ways end in the same file name, but a bundle is searched by that name alone, while a
    // resource needs its folder in front: target "ui" and file "shop" give "ui/shop".
    if (types.at(assetName) == AssetType::AssetBundle) {
        const std::string& bundleName = targets.at(assetName);
        if (!CheckDownLoaded(bundleName)) return {};
        return assetBundleLoader->GetLoadedBundles(bundleName, fileNames.at(assetName), kind);
    }
    Asset asset = LoadResource(Folder(assetName) + fileNames.at(assetName), kind);
    // An empty asset is of no kind, not even Any, so this catches every way that LoadResource can
    // come back with nothing.
    if (!IsOfKind(asset, kind)) WarnMissing(assetName, "Resources::Read");
    return asset;
}

Asset Kelvo_Asset::Load(const std::string& assetName) {
    return Load(assetName, typeofs.contains(assetName) ? typeofs.at(assetName) : AssetKind::Any);
}

Sprite Kelvo_Asset::LoadSprite(const std::string& assetName) {
    // The kind is asked for outright, so one given to Add plays no part here, nor in the two loads
    // below.
    return As<Sprite>(Load(assetName, AssetKind::Sprite));
}

ObjectTemplate Kelvo_Asset::LoadTemplate(const std::string& assetName) {
    return As<ObjectTemplate>(Load(assetName, AssetKind::Template));
}

Clip Kelvo_Asset::LoadAudioClip(const std::string& assetName) {
    return As<Clip>(Load(assetName, AssetKind::Clip));
}

std::optional<std::vector<Sprite>> Kelvo_Asset::LoadAllSprite(const std::string& assetName) {
    // The check must come first, since LoadSheet looks the name up without testing it.
    return CheckAdded(assetName) ? LoadSheet(assetName, assetName) : std::nullopt;
}

Sprite Kelvo_Asset::LoadMultipleSprite(const std::string& assetName, const std::string& pictureName) {
    // The cache goes by asset name and holds the whole sheet, so the first request reads all its
    // pictures and later ones only look in the map.
    if (!multiSpriteCache.contains(assetName)) {
        // A failure is not remembered: the bundle may yet arrive.
        const auto sprites =
            CheckAdded(assetName) ? LoadSheet(assetName, fileNames.at(assetName)) : std::nullopt;
        if (!sprites) return nullptr;
        // This makes the entry even for an empty sheet, so the look-up by `at` below finds one.
        // Where two pictures share a name, the later one stays.
        auto& sheet = multiSpriteCache[assetName];
        for (const Sprite& sprite : *sprites) sheet[sprite->Name()] = sprite;
    }
    const auto& sheet = multiSpriteCache.at(assetName);
    if (sheet.contains(pictureName)) return sheet.at(pictureName);
    Log::Warning("Kelvo_Asset:「" + assetName + "」に「" + pictureName + "」はありません");
    return nullptr;
}

std::optional<std::vector<Sprite>> Kelvo_Asset::LoadSheet(const std::string& assetName,
                                                          const std::string& fileName) {
    // A bundle is one sheet as a whole, so `fileName` matters for the resources alone.
    if (types.at(assetName) == AssetType::AssetBundle) {
        const std::string& bundleName = targets.at(assetName);
        return CheckDownLoaded(bundleName) ? assetBundleLoader->GetLoadedBundlesAllSprite(bundleName)
                                           : std::nullopt;
    }
    auto sprites = LoadResourceSprites(Folder(assetName) + fileName);
    if (!sprites) WarnMissing(assetName, "Resources::List");
    return sprites;
}

void Kelvo_Asset::AddAssetBundleUrl(const std::string& bundleName, const std::string& url) {
    if (assetUrl.contains(bundleName)) {
        Log::Warning("Kelvo_Asset.AddAssetBundleUrl:「" + bundleName +
                     "」は既に登録されています。assetBundleName「" + bundleName + "」 url" + url +
                     "」で上書きされます");
    }
    // A download that is already running has its own copy of the address and goes on with the old
    // one.
    assetUrl[bundleName] = url;
}

void Kelvo_Asset::DownloadAssetBundle(const std::string& bundleName, Action loadingAction,
                                      Action successAction, Action errorAction, int version) {
    if (!assetUrl.contains(bundleName)) {
        Log::Warning("Kelvo_Asset.DownloadAssetBundle:「" + bundleName + "」はURLが登録されていません");
        // Without an address the error callback runs at once, inside this call, and no routine is
        // started.
        return errorAction();
    }
    // The handle is kept so that ReInitialize can stop the routine; handles of finished downloads
    // stay in the list until then. For a bundle that is already loaded the routine goes straight
    // to `successAction`.
    downloadRoutineList.push_back(assetBundleLoader->StartRoutine(assetBundleLoader->LoadAssetBundleFromWWW(
        bundleName, assetUrl.at(bundleName), std::move(loadingAction), std::move(successAction),
        std::move(errorAction), version)));
}

bool Kelvo_Asset::IsDownLoaded(const std::string& bundleName) {
    return assetBundleLoader->IsDownLoaded(bundleName);
}

void Kelvo_Asset::ReInitialize() {
    for (const RoutineHandle& download : downloadRoutineList) download.Stop();
    downloadRoutineList.clear();
}

bool Kelvo_Asset::CheckAdded(const std::string& assetName) {
    if (IsAdded(assetName)) return true;
    Log::Error("Kelvo_Asset:「" + assetName + "」はAddされていません！");
    return false;
}

bool Kelvo_Asset::CheckDownLoaded(const std::string& bundleName) {
    if (IsDownLoaded(bundleName)) return true;
    Log::Warning("Kelvo_Asset:「" + bundleName + "」は ダウンロードされていません");
    return false;
}

void Kelvo_Asset::WarnMissing(const std::string& assetName, const char* operation) {
    Log::Warning("Kelvo_Asset:「" + assetName + "」は " + operation + "( " + Folder(assetName) + assetName +
                 " ) の結果Nullでした");
}

std::string Kelvo_Asset::Folder(const std::string& assetName) {
    // Needs a name that was added. The targets "ui" and "ui/" both give "ui/", so callers can
    // append a file name directly.
    const std::string& target = targets.at(assetName);
    return target.ends_with('/') ? target : target + "/";
}
