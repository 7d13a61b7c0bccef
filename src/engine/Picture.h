// A picture that a node can show.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "platform/Image.h"

class Picture;
using Sprite = std::shared_ptr<const Picture>;

class Picture {
public:
    // Our own pictures are made with this many pixels to a layout unit.
    static constexpr float pixelsPerUnit = 2;

    // From the resource folder, as "CardImage/As"; null when there is none. Loaded once.
    static Sprite Load(const std::string& path);
    // From the bytes of one of our own PNG files; null when they are not that.
    static Sprite FromPng(std::string path, std::string bytes);
    static Sprite FromImage(std::string path, Image image);

    Picture(std::string path, std::string png, Image image);

    const std::string& Path() const { return path; }
    // The path's last part.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    // Never the same for two pictures.
    std::uint32_t Id() const { return id; }
    Vec2 PixelSize() const { return {static_cast<float>(image.width), static_cast<float>(image.height)}; }
    Vec2 Size() const { return PixelSize() * (1 / pixelsPerUnit); }

    // The pixels with alpha multiplied in, after halving the picture `halvings` times.
    Image Pixels(int halvings) const;

private:
    std::string path;
    std::string png;  // decoded only when the pixels are wanted
    Image image;      // only the size, when there is a PNG
    std::uint32_t id;
};
