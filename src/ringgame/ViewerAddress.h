// Where the hand history viewer shows a log that was uploaded, as the log server's reply names it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::size_t maxUploadReplyBytes = 4 << 10;

// Nothing unless the reply is a small JSON object with the two ids of the stored log.
std::optional<std::string> ViewerAddress(std::string_view reply);
