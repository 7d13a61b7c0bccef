/*
 * Builds picture and sound files in memory. Pictures go through SDL_image into a buffer, while WAV
 * files are put together chunk by chunk from little-endian numbers.
 */
#include "support/Media.h"

#include <SDL_image.h>

namespace {

constexpr int sampleRate = 8000;

template <class Save>
std::string MakePicture(int width, int height, std::uint32_t colour, Save save) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(surface, nullptr, colour);
    // SDL cannot grow this memory, so an encoded picture has to fit into 1 MiB.
    std::string bytes(1 << 20, '\0');
    SDL_RWops* file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    save(surface, file);
    // The position after saving is the length of the file, and must be read before the stream is
    // closed.
    bytes.resize(SDL_RWtell(file));
    SDL_RWclose(file);
    SDL_FreeSurface(surface);
    return bytes;
}

std::string LittleEndian(std::size_t value, int size) {
    std::string bytes;
    // Lowest byte first: 8000 in four bytes becomes 40 1f 00 00.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string Chunk(const std::string& id, const std::string& content) {
    // RIFF chunks are padded to an even length, but the size field leaves the padding out: "odd"
    // is written with size 3 and one zero after it.
    return id + LittleEndian(content.size(), 4) + content + std::string(content.size() % 2, '\0');
}

}  // namespace

std::string MakePng(int width, int height, std::uint32_t colour) {
    // The 0 keeps SDL_image from closing the stream, whose position MakePicture still needs.
    return MakePicture(width, height, colour,
                       [](auto* surface, auto* file) { IMG_SavePNG_RW(surface, file, 0); });
}

std::string MakeJpeg(int width, int height, std::uint32_t colour) {
    return MakePicture(width, height, colour,
                       [](auto* surface, auto* file) { IMG_SaveJPG_RW(surface, file, 0, 95); });
}

std::string MakeWav(const std::string& samples, int bitsPerSample, int channels) {
    // Bytes for one sample of every channel: 16 bits in stereo give 16 / 8 * 2 = 4.
    const int frameSize = bitsPerSample / 8 * channels;
    const std::string format = LittleEndian(1, 2) + LittleEndian(channels, 2) + LittleEndian(sampleRate, 4) +
                               LittleEndian(sampleRate * frameSize, 4) + LittleEndian(frameSize, 2) +
                               LittleEndian(bitsPerSample, 2);
    // The extra chunk of odd length makes a reader skip both a chunk it does not know and a
    // padding byte before it reaches the samples.
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("note", "odd") + Chunk("data", samples));
}

std::string MakeSteadyWav(double seconds) {
    // Samples of eight bits are unsigned around 128, so 0xc0 is (192 - 128) / 128 = 0.5. Half a
    // second takes 4000 of them.
    return MakeWav(std::string(static_cast<std::size_t>(seconds * sampleRate), '\xc0'), 8, 1);
}
