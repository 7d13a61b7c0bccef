/*
 * Reads, checks, splits, replaces and encodes text without regard to the locale. Input that does
 * not fit yields an empty optional, false or a replacement character.
 */
#include "base/Strings.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <charconv>

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" ends early and is refused,
    // as are "+5", " 5" and numbers too large for an int.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsPlainFileName(std::string_view name) {
    // The length is given because the literal holds a zero byte, at which a plain string_view
    // would end.
    constexpr std::string_view forbidden("/\\\0", 3);
    return !name.empty() && name.front() != '.' && name.find_first_of(forbidden) == std::string_view::npos;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and an empty
    // text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at the same place forever.
    if (from.empty()) return text;
    std::size_t at = text.find(from);
    if (at == std::string::npos) return text;
    // Built anew, since replacing in place would shift the rest of the text at every match.
    std::string replaced;
    replaced.reserve(text.size());
    for (std::size_t done = 0;; at = text.find(from, done)) {
        // After the last match `at` is npos, and append cuts the huge count down to what is left.
        replaced.append(text, done, at - done);
        if (at == std::string::npos) return replaced;
        replaced += to;
        done = at + from.size();
    }
}

std::string DecodeUtf8(std::string_view bytes) {
    std::string text;
    utf8::replace_invalid(bytes.begin(), bytes.end(), std::back_inserter(text));
    return text;
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (unreserved.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            // The cast keeps bytes above 127 from turning negative where char is signed: the UTF-8
            // bytes of "é" become %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}
