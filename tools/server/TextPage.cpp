/*
 * Makes a page piece by piece while it is sent. Measure counts the file's bytes raw and escaped,
 * the constructor fixes the page's size from those counts, and Read then fills each buffer from
 * the current piece, asking NextPiece for another when it is used up. The position is kept between
 * calls, so the measured bytes must stay as they were until the last Read, or the page no longer
 * matches its size.
 */
#include "server/TextPage.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// Small, since every connection that is sent a page holds one piece, escaped.
constexpr std::size_t fileChunkBytes = 4 << 10;

std::string_view EscapeOf(char c) {
    switch (c) {
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        default: return {};
    }
}

}  // namespace

std::string TextPage::Escape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const std::string_view escape = EscapeOf(c);
        if (escape.empty()) {
            escaped += c;
        } else {
            escaped += escape;
        }
    }
    return escaped;
}

TextPage::Sizes TextPage::Measure(const std::filesystem::path& file) {
    constexpr std::size_t countingChunkBytes = 64 << 10;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::string chunk(countingChunkBytes, '\0');
    Sizes sizes;
    // The last chunk usually falls short, which fails the read, so gcount tells whether it still
    // brought bytes to count.
    while (stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || stream.gcount() > 0) {
        const std::string_view text(chunk.data(), static_cast<std::size_t>(stream.gcount()));
        sizes.file += text.size();
        sizes.escaped += text.size();
        for (const char c : {'&', '<', '>'}) {
            // Each byte is already counted once, so an escape adds its length less one: "a<b" is 3
            // bytes raw and 3 + 3 = 6 escaped.
            sizes.escaped +=
                (EscapeOf(c).size() - 1) * static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
        }
    }
    return sizes;
}

TextPage::TextPage(std::string givenHead, std::filesystem::path givenFile, Sizes sizes, std::string givenTail)
    : head(std::move(givenHead)),
      file(std::move(givenFile)),
      tail(std::move(givenTail)),
      fileSize(sizes.file),
      size(head.size() + sizes.escaped + tail.size()) {}

std::size_t TextPage::Read(std::span<char> bytes) {
    // Opened again for each call, so that a page being sent holds no file open while it waits.
    std::ifstream stream;
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        if (pieceSent == piece.size()) {
            piece = NextPiece(stream);
            pieceSent = 0;
            if (piece.empty()) break;
        }
        const std::size_t count = std::min(bytes.size() - filled, piece.size() - pieceSent);
        std::copy_n(piece.data() + pieceSent, count, bytes.data() + filled);
        pieceSent += count;
        filled += count;
    }
    return filled;
}

std::string TextPage::NextPiece(std::ifstream& stream) {
    while (true) {
        switch (part) {
            case Part::head:
                part = Part::file;
                // An empty head is passed over, because Read takes an empty piece for the end of
                // the page.
                if (!head.empty()) return head;
                break;
            case Part::file:
                if (fileRead < fileSize) return Escape(ReadFile(stream));
                part = Part::tail;
                break;
            case Part::tail:
                part = Part::end;
                if (!tail.empty()) return tail;
                break;
            case Part::end: return {};
        }
    }
}

std::string TextPage::ReadFile(std::ifstream& stream) {
    if (!stream.is_open()) {
        stream.open(file, std::ios::binary);
        // The offset counts raw bytes taken from the file, not the escaped bytes sent.
        stream.seekg(static_cast<std::streamoff>(fileRead));
    }
    // A file of 10000 bytes comes as 4096, 4096 and 1808. NextPiece calls only while bytes remain,
    // so the text is never empty.
    std::string text(std::min<std::uint64_t>(fileChunkBytes, fileSize - fileRead), '\0');
    // The size was promised when the page began; a file that has lost bytes since cannot keep it.
    if (!stream.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        throw std::runtime_error("cannot read " + file.string());
    }
    fileRead += text.size();
    return text;
}
