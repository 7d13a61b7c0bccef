/*
 * Unpacks a tar archive into named assets and finds them again by name and kind. Unpack is a
 * routine that goes through the files in order and waits for each picture to be decoded. It
 * gathers everything in a local bundle and hands that over at the very end, so the caller's
 * `bundle` stays as it was when any step gives up.
 */
#include "framework/AssetBundle.h"

#include "base/Tar.h"
#include "engine/Guarded.h"
#include "engine/Receive.h"
#include "platform/PictureDecoder.h"

namespace {

// A small file can unpack to thousands of times its size.
constexpr std::size_t maxPictureBytes = 256 << 20;
constexpr int maxTemplates = 64;

// Null for a broken one, whose fault is logged.
ObjectTemplate ParseTemplate(const std::string& name, std::string_view text) {
    ObjectTemplate tree;
    // If parsing throws, `tree` keeps its null, which Unpack takes as a broken asset.
    Guarded([&] { tree = Template::Parse(name, std::string(text)); });
    return tree;
}

// A null pointer inside the variant would still count as its kind, since IsOfKind looks at the
// index alone; it has to become the empty alternative.
template <class Pointer>
Asset OrNone(Pointer pointer) {
    return pointer ? Asset(std::move(pointer)) : Asset();
}

}  // namespace

// `archive` is taken by value so that it lives in the routine's frame across the waits.
Routine AssetBundle::Unpack(std::string archive, std::optional<AssetBundle>& bundle, Action onWait) {
    const auto files = Tar::Read(archive);
    if (!files) co_return;
    AssetBundle unpacked;
    std::size_t pictureBytes = 0;
    int templates = 0;
    for (const Tar::File& file : *files) {
        // Only the last dot counts: "shop.icon.png" gives "shop.icon" and ".png". A name without a
        // dot is kept whole, and its empty ending makes the file be skipped.
        const std::string name = file.name.substr(0, file.name.rfind('.'));
        const std::string ending = file.name.substr(name.size());
        Asset asset;
        if (ending == ".json") {
            if (++templates > maxTemplates) co_return;
            asset = OrNone(ParseTemplate(name, file.bytes));
        } else if (ending == ".wav") {
            asset = OrNone(AudioClip::FromWav(file.bytes));
        } else if (ending == ".png" || ending == ".jpg") {
            Image pixels;
            co_await Receive(PictureDecoder::Start(std::string(file.bytes)), pixels, onWait);
            // The sum runs over all pictures, so many small ones can reach the limit as well as
            // one large one.
            if ((pictureBytes += pixels.rgba.size()) > maxPictureBytes) co_return;
            asset = OrNone(Picture::FromImage(name, std::move(pixels)));
        } else {
            continue;
        }
        // A file of a known ending that gave no asset refuses the whole bundle, while unknown
        // endings are passed over above.
        if (!IsOfKind(asset, AssetKind::Any)) co_return;
        unpacked.assets.emplace_back(name, std::move(asset));
    }
    bundle = std::move(unpacked);
}

Asset AssetBundle::Load(const std::string& fileName, AssetKind kind) const {
    for (const auto& [name, asset] : assets) {
        // A template and a picture may share a name, and `kind` tells them apart. With Any the
        // first in the archive wins.
        if (name == fileName && IsOfKind(asset, kind)) return asset;
    }
    return {};
}

std::vector<Sprite> AssetBundle::AllSprites() const {
    std::vector<Sprite> sprites;
    for (const auto& [name, asset] : assets) {
        if (Sprite sprite = As<Sprite>(asset)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}
