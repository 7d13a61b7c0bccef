#include "platform/PictureDecoder.h"

#include <string_view>

namespace PictureDecoder {
namespace {

using namespace std::string_view_literals;

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// Bytes past the end count as zero.
std::uint32_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = offset; i < offset + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0);
    }
    return value;
}

bool IsJpegFrameMarker(std::uint32_t marker) {
    constexpr std::uint32_t baseline = 0xffc0, progressive = 0xffc2;
    return marker >= baseline && marker <= progressive;
}

// Only the segments that a decoder, too, steps over by their length: tables, comments and metadata.
bool IsJpegPreambleMarker(std::uint32_t marker) {
    return marker == 0xffc4 || marker == 0xffdb || marker == 0xffdd || marker == 0xfffe ||
           (marker >= 0xffe0 && marker <= 0xffef);
}

// A segment is a marker and a length, two bytes each; the length counts itself.
Size JpegSize(std::string_view bytes) {
    std::size_t at = 2;
    while (IsJpegPreambleMarker(BigEndian(bytes, at, 2))) at += 2 + BigEndian(bytes, at + 2, 2);
    if (!IsJpegFrameMarker(BigEndian(bytes, at, 2))) return {};
    return {.width = BigEndian(bytes, at + 7, 2), .height = BigEndian(bytes, at + 5, 2)};
}

// libpng reads chunk after chunk until it has what it needs, and the desktop's decoder tells it of no end of
// the file: past the end it would read the same stale bytes as the next chunk for ever. So every chunk up to
// the closing one has to be whole.
bool HasWholePngChunks(std::string_view png) {
    constexpr std::size_t signatureSize = 8, frameSize = 12;  // a chunk's length, type and checksum
    for (std::size_t at = signatureSize; at < png.size();) {
        if (png.size() - at < frameSize) return false;
        const std::size_t length = BigEndian(png, at, 4);
        if (length > png.size() - at - frameSize) return false;
        if (png.substr(at + 4, 4) == "IEND") return true;
        at += frameSize + length;
    }
    return false;
}

Size DeclaredSize(std::string_view bytes) {
    constexpr auto pngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    if (bytes.starts_with(pngStart)) {
        if (!HasWholePngChunks(bytes)) return {};
        return {BigEndian(bytes, pngStart.size(), 4), BigEndian(bytes, pngStart.size() + 4, 4)};
    }
    return bytes.starts_with("\xff\xd8") ? JpegSize(bytes) : Size{};
}

bool IsAllowedSide(std::uint32_t side) {
    return side > 0 && side <= maxSide;
}

}  // namespace

// A few bytes can unpack to gigabytes, so the size is read from the header before any decoder sees them.
Pending<Image> Start(std::string bytes) {
    Pending<Image> result;
    const Size size = DeclaredSize(bytes);
    if (IsAllowedSide(size.width) && IsAllowedSide(size.height)) {
        Decode(std::move(bytes), result);
    } else {
        result.Put({});
    }
    return result;
}

}  // namespace PictureDecoder
