#include "framework/Kelvo_AssetBundleLoader.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/Receive.h"
#include "platform/Http.h"
#include "platform/Storage.h"

namespace {

constexpr int timeoutMilliseconds = 120'000;
constexpr std::size_t maxBundleBytes = 64 << 20;

// One file a bundle, so that a new version replaces the old: a line that says which it is, then the archive.
class CacheFile {
public:
    CacheFile(const std::string& bundleName, const std::string& url, int version)
        : name("Bundle_" + PercentEncode(bundleName) + ".cache"),
          stamp(std::to_string(version) + " " + url + "\n") {}

    // Nothing when there is no file, and empty when it is not of this version.
    std::optional<std::string> Read() const {
        const std::optional<std::string> bytes = Storage::Read(name);
        if (!bytes) return std::nullopt;
        return bytes->starts_with(stamp) ? bytes->substr(stamp.size()) : "";
    }
    // A copy that cannot be kept now is downloaded again, and keeps none of the player's files waiting.
    void Write(const std::string& archive) const { Storage::WriteOrDrop(name, stamp + archive); }

private:
    std::string name;
    std::string stamp;
};

}  // namespace

Routine Kelvo_AssetBundleLoader::LoadAssetBundleFromWWW(std::string bundleName, std::string url,
                                                        Action loadingAction, Action successAction,
                                                        Action errorAction, int version) {
    if (IsDownLoaded(bundleName)) co_return successAction();

    const CacheFile cache(bundleName, url, version);
    std::optional<AssetBundle> bundle;
    if (std::optional<std::string> cached = cache.Read()) {
        co_await AssetBundle::Unpack(std::move(*cached), bundle, loadingAction);
        if (!bundle) Log::Warning("Kelvo_Asset " + bundleName + " のキャッシュが古いか、壊れています");
    }
    if (!bundle) {
        const Http::Request request{
            .url = url, .timeoutMilliseconds = timeoutMilliseconds, .maxReplyBytes = maxBundleBytes};
        Http::Reply download;
        co_await Receive(Http::Start(request), download, loadingAction);
        co_await AssetBundle::Unpack(download.body, bundle, loadingAction);
        if (bundle) cache.Write(download.body);
    }
    if (!bundle) {
        Log::Error("Kelvo_Asset " + bundleName + " のダウンロードに失敗しました");
        co_return errorAction();
    }
    loadedBundles[bundleName] = std::move(*bundle);
    Log::Info("Kelvo3_Asset " + bundleName + " のダウンロードが完了しました");
    successAction();
}

Asset Kelvo_AssetBundleLoader::GetLoadedBundles(const std::string& bundleName, const std::string& fileName,
                                                AssetKind kind) const {
    return IsDownLoaded(bundleName) ? loadedBundles.at(bundleName).Load(fileName, kind) : Asset();
}

std::optional<std::vector<Sprite>> Kelvo_AssetBundleLoader::GetLoadedBundlesAllSprite(
    const std::string& bundleName) const {
    if (!IsDownLoaded(bundleName)) return std::nullopt;
    return loadedBundles.at(bundleName).AllSprites();
}
