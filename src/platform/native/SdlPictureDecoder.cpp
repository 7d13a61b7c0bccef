// Downloaded pictures through SDL2_image, on a worker.
#include <SDL_image.h>

#include <mutex>

#include "platform/PictureDecoder.h"
#include "platform/Workers.h"

namespace {

constexpr int bytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The library sets itself up inside a load, without a lock.
std::mutex libraryMutex;

Image DecodeNow(const std::string& bytes) {
    const std::lock_guard lock(libraryMutex);
    // Left to guess, the library would also take an SVG of any size behind the header that was checked.
    const auto load = bytes.starts_with("\x89PNG") ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface decoded(load(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!decoded) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return {};

    Image image{.width = rgba->w, .height = rgba->h};
    for (int y = 0; y < image.height; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        image.rgba.insert(image.rgba.end(), row, row + image.width * bytesPerPixel);
    }
    return image;
}

}  // namespace

void PictureDecoder::Decode(std::string bytes, Pending<Image> result) {
    Workers::Queue([bytes = std::move(bytes), result] {
        result.Put(DecodeNow(bytes));
        SDL_TLSCleanup();  // SDL frees a thread's last error text only for threads of its own
    });
}
