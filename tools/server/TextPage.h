// A page that shows a text file as it is, made while it is sent. Escaped, a text of markup is five times
// its size, so no client's copy of it is ever held whole.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "server/HttpListener.h"

class TextPage : public HttpBodyStream {
public:
    // What a page needs to know of its file before it begins.
    struct Sizes {
        std::uint64_t file = 0;
        std::uint64_t escaped = 0;  // of its text escaped
    };

    // Reads the whole file. Throws when it cannot be read.
    static Sizes Measure(const std::filesystem::path& file);

    // The page is `head`, the text of the file of those sizes escaped, and `tail`.
    TextPage(std::string head, std::filesystem::path file, Sizes sizes, std::string tail);

    // Text that shows as it is between tags.
    static std::string Escape(std::string_view text);

    std::uint64_t Size() const override { return size; }
    std::size_t Read(std::span<char> bytes) override;

private:
    enum class Part { head, file, tail, end };

    // The next piece of the page, or nothing at its end. The file is opened when first needed.
    std::string NextPiece(std::ifstream& stream);
    std::string ReadFile(std::ifstream& stream);

    const std::string head;
    const std::filesystem::path file;
    const std::string tail;
    const std::uint64_t fileSize;
    const std::uint64_t size;

    Part part = Part::head;
    std::uint64_t fileRead = 0;
    std::string piece;  // made and not yet sent in full
    std::size_t pieceSent = 0;
};
