/*
 * Walks the archive from header to header and collects views of the regular files, passing over
 * other entries. The list is returned only when a block of zeros is reached; a bad header or an
 * entry longer than the rest discards it all.
 */
#include "base/Tar.h"

#include <charconv>

namespace Tar {
namespace {

constexpr std::size_t blockSize = 512;
constexpr int octal = 8;

// The fields of a header block.
struct Field {
    std::size_t offset;
    std::size_t length;

    std::string_view Of(std::string_view header) const {
        const std::string_view text = header.substr(offset, length);
        // A field that fills its whole length has no zero byte; find then gives npos, and substr
        // keeps everything.
        return text.substr(0, text.find('\0'));
    }
};
constexpr Field pathField{0, 100}, sizeField{124, 12}, typeField{156, 1}, magicField{257, 5};
constexpr std::string_view regularFile = "0";

std::optional<std::size_t> SizeOf(std::string_view header) {
    const std::string_view digits = sizeField.Of(header);
    std::size_t size = 0;
    // Sizes are octal text: "00000001750" is 1000 bytes.
    const bool isRead =
        std::from_chars(digits.data(), digits.data() + digits.size(), size, octal).ec == std::errc{};
    return isRead && magicField.Of(header) == "ustar" ? std::optional(size) : std::nullopt;
}

}  // namespace

// Each entry is a header and its bytes, filled up to whole blocks. A block of zeros ends the archive.
std::optional<std::vector<File>> Read(std::string_view archive) {
    std::vector<File> files;
    for (std::size_t at = 0; at + blockSize <= archive.size();) {
        const std::string_view header = archive.substr(at, blockSize), rest = archive.substr(at + blockSize);
        if (header.find_first_not_of('\0') == std::string_view::npos) return files;
        const std::optional<std::size_t> size = SizeOf(header);
        if (!size || *size > rest.size()) break;
        if (typeField.Of(header) == regularFile) {
            const std::string_view path = pathField.Of(header);
            // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the
            // name.
            files.push_back({std::string(path.substr(path.rfind('/') + 1)), rest.substr(0, *size)});
        }
        // The bytes are rounded up to whole blocks: 600 take 1024, so the next header is 1536
        // further on.
        at += blockSize + (*size + blockSize - 1) / blockSize * blockSize;
    }
    return std::nullopt;
}

}  // namespace Tar
