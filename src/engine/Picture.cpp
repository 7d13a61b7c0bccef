/*
 * Holds pictures as PNG bytes or as finished pixels and produces premultiplied RGBA on demand.
 * Making one from a PNG reads only the header, for the size; the decoding waits for Pixels and is
 * done anew at each call. Pixels multiplies alpha in before it halves, since averaging plain
 * colours would let the hidden colour of transparent pixels bleed into the edges.
 */
#include "engine/Picture.h"

#include <stb/stb_image.h>

#include <map>

#include "platform/Resources.h"

namespace {

constexpr int channels = 4;

std::uint32_t lastId = 0;

const stbi_uc* Bytes(const std::string& png) {
    return reinterpret_cast<const stbi_uc*>(png.data());
}

// Leaves the picture transparent when the file is broken beyond its header.
void Decode(const std::string& png, Image& image) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(Bytes(png), static_cast<int>(png.size()), &width, &height, nullptr, channels),
        stbi_image_free);
    // Filling the bytes before copying them would cost as much as the copy.
    const std::size_t size = std::size_t{channels} * image.width * image.height;
    // Either way the array gets exactly the size that the header promised, which the loops below
    // rely on for their bounds.
    if (pixels) {
        image.rgba.assign(pixels.get(), pixels.get() + size);
    } else {
        image.rgba.assign(size, 0);
    }
}

// These two loops are most of the cost of a screen's first picture. They keep to local pointers, since after
// a write to a byte the compiler has to read every field again.
void MultiplyAlpha(Image& image) {
    const std::uint8_t* const end = image.rgba.data() + image.rgba.size();
    for (std::uint8_t* pixel = image.rgba.data(); pixel != end; pixel += channels) {
        const unsigned alpha = pixel[3];
        if (alpha == 0) {
            std::fill_n(pixel, channels, 0);
        } else if (alpha != 255) {
            // Adding 127 rounds to the nearest value: 100 at alpha 130 gives 13127 / 255 = 51,
            // where plain division would give 50. The two ends, 0 and 255, are only shortcuts to
            // the same result.
            for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
        }
    }
}

// Odd sides round up, and the last column or row then stands in for its missing neighbour: 5 by 3
// becomes 3 by 2. A side of 1 stays 1.
Image Halved(const Image& from) {
    const int width = from.width, height = from.height;
    Image to{(width + 1) / 2, (height + 1) / 2};
    to.rgba.resize(std::size_t{channels} * to.width * to.height);
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < height; y += 2) {
        const std::uint8_t* const upper = &from.rgba[channels * width * y];
        const std::uint8_t* const lower = &from.rgba[channels * width * std::min(y + 1, height - 1)];
        for (int x = 0; x < width; x += 2) {
            const int left = channels * x, right = channels * std::min(x + 1, width - 1);
            for (int c = 0; c < channels; ++c) {
                const unsigned sum = upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return to;
}

}  // namespace

Picture::Picture(std::string path, std::string png, Image image)
    : path(std::move(path)), png(std::move(png)), image(std::move(image)), id(++lastId) {}

Sprite Picture::Load(const std::string& path) {
    static std::map<std::string, Sprite> loaded;
    Sprite& sprite = loaded[path];
    // A null result is not remembered as a failure, so the next call for that path tries again.
    // Loaded pictures stay in the map until the program ends.
    if (!sprite) sprite = FromPng(path, Resources::Read(path + ".png").value_or(""));
    return sprite;
}

Sprite Picture::FromPng(std::string path, std::string bytes) {
    Image size;
    if (!stbi_info_from_memory(Bytes(bytes), static_cast<int>(bytes.size()), &size.width, &size.height,
                               nullptr)) {
        return nullptr;
    }
    return std::make_shared<Picture>(std::move(path), std::move(bytes), std::move(size));
}

Sprite Picture::FromImage(std::string path, Image image) {
    if (image.rgba.empty()) return nullptr;
    return std::make_shared<Picture>(std::move(path), "", std::move(image));
}

Image Picture::Pixels(int halvings) const {
    Image pixels = image;
    if (!png.empty()) Decode(png, pixels);
    MultiplyAlpha(pixels);
    // Two halvings take 100 by 60 to 25 by 15. The work is done on a copy, so the picture itself
    // stays as it was.
    for (int i = 0; i < halvings; ++i) pixels = Halved(pixels);
    return pixels;
}
