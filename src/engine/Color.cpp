/*
 * Reads the digits of a code as one hexadecimal number and unpacks them through FromHex.
 */
#include "engine/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view code) {
    const bool hasAlpha = code.size() == 9;
    if ((code.size() != 7 && !hasAlpha) || code.front() != '#') return std::nullopt;
    std::uint32_t value = 0;
    const char* end = code.data() + code.size();
    // The digits must run to the end, so "#12345g" gives nothing.
    if (std::from_chars(code.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return hasAlpha ? FromHex(value >> 8) * White((value & 0xff) / 255.0f) : FromHex(value);
}
