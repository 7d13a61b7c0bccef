// The screen root: shows one screen at a time, switches behind a fade, and opens popups in front of it.
#pragma once

#include <string>

#include "engine/Node.h"

class Kelvo_LayoutController : public Component {
public:
    // Shown in place of a screen that cannot be made.
    static constexpr const char* fallbackLayoutName = "Layout_Title";

    static inline Handle<Node> TF;
    // The screen that the last switch made; empty before the first.
    static inline std::string activeLayoutName;

    void Initialize();

    // The old screen and its popups live on, and take taps, until the fade has turned black.
    static void ChangeLayout(const std::string& layoutName);
    // A popup that cannot be made is logged, and the screen goes on.
    static void OpenPopup(const std::string& popupName);

private:
    static bool TryShowLayout(const std::string& layoutName);
    static Node& Place(const std::string& name, const std::string& folderSource, float depth);
};
