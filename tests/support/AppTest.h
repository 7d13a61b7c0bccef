// The fixture of tests that play the whole application, through real templates, hit shapes and tap guards.
#pragma once

#include "driver/Driver.h"
#include "support/DataTest.h"

class AppTest : public DataTest, public Driver {
protected:
    // Starts in a language that the player has chosen before; Launch alone is a first start.
    void LaunchIn(const std::string& language);
    // Quits and starts again on the same data folder. Static fields of the game keep their values.
    void Restart();

    std::string TextAt(const std::string& path) const { return At(path).Text(); }

    // Paints the screen, and fails when the font lacks one of its characters. With DEXHALL_SCREENSHOTS set to
    // a folder it also saves the picture there, at DEXHALL_SCREENSHOT_SIZE (as 844x390) if that is set. With
    // DEXHALL_SCREENSHOT_NOTICE set to "open" or "folded" the notice of a failed save lies over the screen.
    void Screenshot(const std::string& name);
};

// For TEST_P: runs once in each language.
class BothLanguages : public AppTest, public testing::WithParamInterface<std::string> {
protected:
    void LaunchInLanguage() { LaunchIn(GetParam()); }
};

#define IN_BOTH_LANGUAGES(Suite)                                                \
    INSTANTIATE_TEST_SUITE_P(In, Suite, testing::Values("English", "Japanese"), \
                             [](const auto& test) { return test.param; })
