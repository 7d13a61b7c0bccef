// The values of the player's four settings, as they are stored.
#pragma once

namespace RangeSource {
inline constexpr const char* builtIn = "AI";
inline constexpr const char* original1 = "Original1";
inline constexpr const char* original2 = "Original2";
}  // namespace RangeSource

namespace SpeedSetting {
inline constexpr const char* normal = "Normal";
inline constexpr const char* fast = "Fast";
}  // namespace SpeedSetting

namespace CardColorSetting {
inline constexpr const char* twoColor = "2Color";
inline constexpr const char* fourColor = "4Color";
}  // namespace CardColorSetting

namespace LocalizeSetting {
inline constexpr const char* english = "English";
inline constexpr const char* japanese = "Japanese";
}  // namespace LocalizeSetting
