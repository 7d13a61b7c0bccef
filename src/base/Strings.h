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

// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Makes text safe as one path segment or query value of an address.
std::string PercentEncode(std::string_view text);
