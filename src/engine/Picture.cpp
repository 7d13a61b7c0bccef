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
    image.rgba.resize(std::size_t{channels} * image.width * image.height);
    if (pixels) std::copy_n(pixels.get(), image.rgba.size(), image.rgba.begin());
}

void MultiplyAlpha(Image& image) {
    for (std::size_t i = 0; i < image.rgba.size(); i += channels) {
        std::uint8_t* const pixel = &image.rgba[i];
        if (pixel[3] == 255) continue;
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
    }
}

Image Halved(const Image& from) {
    Image to{(from.width + 1) / 2, (from.height + 1) / 2};
    to.rgba.resize(std::size_t{channels} * to.width * to.height);
    const auto at = [&from](int x, int y) {
        return &from.rgba[channels *
                          (std::min(y, from.height - 1) * from.width + std::min(x, from.width - 1))];
    };
    std::uint8_t* out = to.rgba.data();
    for (int y = 0; y < from.height; y += 2) {
        for (int x = 0; x < from.width; x += 2) {
            const std::uint8_t *a = at(x, y), *b = at(x + 1, y), *c = at(x, y + 1), *d = at(x + 1, y + 1);
            for (int i = 0; i < channels; ++i)
                *out++ = static_cast<std::uint8_t>((a[i] + b[i] + c[i] + d[i] + 2) / 4);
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
    for (int i = 0; i < halvings; ++i) pixels = Halved(pixels);
    return pixels;
}
