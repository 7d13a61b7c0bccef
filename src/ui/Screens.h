// The names of the screens and popups, and the mode that the title leaves for them.
#pragma once

#include <string>

#include "framework/Kelvo_ClickEvent.h"

namespace Screens {

inline constexpr const char* title = "Layout_Title";
inline constexpr const char* game = "Layout_Game";
inline constexpr const char* handHistory = "Layout_HandHistory";
inline constexpr const char* training = "Layout_PreFlopTraining";
inline constexpr const char* trainingResult = "Layout_PreFlopTrainingResult";
inline constexpr const char* setting = "Layout_Setting";
inline constexpr const char* rangeMake = "Layout_RangeMake";
inline constexpr const char* rangeEdit = "Layout_RangeEdit";

// A handler that switches to a screen.
Action SwitchTo(const char* screen);

}  // namespace Screens

namespace Popups {

inline constexpr const char* promotion = "PopupAdTemplate";
inline constexpr const char* numberEdit = "Popup_NumberEdit";
inline constexpr const char* handRange = "Popup_HandRange";
inline constexpr const char* customNotice = "Popup_CustomNotice";

}  // namespace Popups

namespace PlayMode {

inline constexpr const char* ringGame = "FixTraining";
inline constexpr const char* openingDrill = "PreFlopTraining";
inline constexpr const char* threeBetDrill = "PreFlop3BetTraining";

// The title sets it, as Layout_Title::selectMode.
inline std::string selected = ringGame;

}  // namespace PlayMode
