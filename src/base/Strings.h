// Small operations on text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The whole text as a decimal 32-bit integer, or nothing.
std::optional<int> ParseInt(std::string_view text);

// True for one or more decimal digits and nothing else.
bool IsDigits(std::string_view text);

// True for a name that cannot lead out of its folder: it has no separator, and no dot in front. The page's
// saved-data.js applies the same rule to the records that it loads; the two must agree.
bool IsPlainFileName(std::string_view name);

// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Bytes from outside as text: whatever is not UTF-8 becomes the replacement character.
std::string DecodeUtf8(std::string_view bytes);

// Makes text safe as one path segment or query value of an address.
std::string PercentEncode(std::string_view text);
