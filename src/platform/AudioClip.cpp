/*
 * Turns the bytes of a WAV file into interleaved floats: FindChunk locates the format and the
 * data, FromWav checks the format, and Sample converts one value at a time. Up to that conversion
 * everything is a view into the caller's bytes, so nothing is copied for a file that is turned
 * down.
 */
#include "platform/AudioClip.h"

#include <cstdint>

namespace {

constexpr std::size_t riffHeaderSize = 12;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t formatSize = 16;
constexpr std::uint32_t integerFormat = 1;
// What every browser can play.
constexpr std::uint32_t minSampleRate = 8'000, maxSampleRate = 96'000;

std::uint32_t LittleEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, so the bytes 34 12 in hex give 0x1234.
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        value = value << 8 | static_cast<unsigned char>(*byte);
    }
    return value;
}

// Empty when the file has no such chunk, or only a part of it.
std::string_view FindChunk(std::string_view file, std::string_view id) {
    for (std::size_t at = riffHeaderSize; at + chunkHeaderSize <= file.size();) {
        const std::size_t size = LittleEndian(file.substr(at + 4, 4));
        const std::string_view content = file.substr(at + chunkHeaderSize, size);
        // substr cuts off at the end of the file, so content shorter than its stated size means a
        // truncated chunk.
        if (content.size() < size) break;
        if (file.substr(at, 4) == id) return content;
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        at += chunkHeaderSize + size + size % 2;
    }
    return {};
}

// One-byte samples are unsigned, wider ones signed.
float Sample(std::string_view bytes) {
    constexpr std::uint32_t signBit = 1u << 31;
    // Moves the sample to the top of 32 bits, so one divisor fits every width: 16-bit 0x4000
    // becomes 0x40000000, or 0.5, and 8-bit 0x80 becomes 0 once its sign bit is flipped.
    const std::uint32_t widened = LittleEndian(bytes) << (32 - 8 * bytes.size());
    return static_cast<float>(static_cast<std::int32_t>(bytes.size() == 1 ? widened ^ signBit : widened)) /
           signBit;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string_view bytes) {
    const std::string_view format = FindChunk(bytes, "fmt ");
    // The size test must come first: a format chunk that was found proves the file longer than its
    // 12-byte header, without which substr(8, 4) could throw.
    if (format.size() < formatSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        return nullptr;

    const std::uint32_t channels = LittleEndian(format.substr(2, 2));
    const std::uint32_t sampleRate = LittleEndian(format.substr(4, 4));
    const std::uint32_t sampleSize = LittleEndian(format.substr(14, 2)) / 8;
    const bool isPlayable = LittleEndian(format.substr(0, 2)) == integerFormat &&
                            (channels == 1 || channels == 2) && sampleRate >= minSampleRate &&
                            sampleRate <= maxSampleRate && sampleSize >= 1 && sampleSize <= 4;
    const std::string_view data = FindChunk(bytes, "data");
    // Asks for at least one whole frame, which keeps the clip's samples from being empty.
    if (!isPlayable || data.size() < sampleSize * channels) return nullptr;

    AudioClip clip{.sampleRate = static_cast<int>(sampleRate), .channels = static_cast<int>(channels)};
    // Rounds down to whole frames: 10 bytes of 16-bit stereo give 10 / 4 * 2 = 4 samples, and the
    // last 2 bytes are dropped.
    clip.samples.resize(data.size() / (sampleSize * channels) * channels);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        clip.samples[i] = Sample(data.substr(i * sampleSize, sampleSize));
    }
    return std::make_shared<const AudioClip>(std::move(clip));
}
