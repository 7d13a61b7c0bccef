/*
 * Taps the way from the title through its popups and seat screens. ChooseSeat clears the menu,
 * presses the mode's button, switches the table size if needed and taps a position; ChooseOpener
 * then does the same tap on the second seat screen, which must already be coming up. Both end in
 * TapPosition, which rejects a position that the table size does not have.
 */
#include "driver/TitleSteps.h"

#include <fmt/core.h>

#include "ranges/Setting.h"
#include "ui/Screens.h"

namespace {

// Long enough for the server's promotion, if one comes, to open.
constexpr double secondsToSettle = 1;

// From the front to the back.
constexpr const char* waysToTheMenu[] = {
    "PopupAdTemplate/Contants/ButtonClose/ClickTarget",
    "Popup_SelectLanguage/English_ClickTarget",
    "Popup_SelectLanguage/ButtonClose/ClickTarget",
    "Popup_Promotion/ButtonClose/ClickTarget",
};

void TapPosition(Driver& driver, const char* seatScreen, int seats, int position) {
    const auto& names = Setting::positionName.at(seats);
    if (!names.contains(position)) {
        throw std::invalid_argument(fmt::format("a table of {} has no position {}", seats, position));
    }
    const auto target = [&](int at) { return fmt::format("{}/{}/ClickTarget", seatScreen, names.at(at)); };
    if (position != Setting::unfixed) return driver.Tap(target(position));

    // Heads-up and against the hijack the screen has no "Unfixed": the first seat on offer stands in for it.
    const auto findOffer = [&] {
        // The loop runs on the parameter itself, captured by reference, so that the seat found is
        // still in `position` for the tap after the wait. Each new try starts again from
        // "Unfixed".
        for (position = Setting::unfixed; position <= seats; ++position) {
            if (driver.CanTap(target(position))) return true;
        }
        return false;
    };
    driver.RunUntil(findOffer, seatScreen);
    driver.Tap(target(position));
}

}  // namespace

std::string TitleSteps::Tab(int seats) {
    // Tab(2) leads to "HU", Tab(6) to "6Max".
    const std::string name = seats == 2 ? "HU" : fmt::format("{}Max", seats);
    return "PositionSelect/PlayerCount/" + name + "/Tab_Off/ClickTarget";
}

void TitleSteps::ReachMenu(Driver& driver) {
    driver.AwaitScreen(Screens::title);
    driver.RunFor(secondsToSettle);
    for (const char* target : waysToTheMenu) {
        // Visibility is checked anew before each tap, as closing one popup may uncover the next.
        // English comes before the language popup's close button, so a first start makes a choice.
        if (driver.IsVisible(target)) driver.Tap(target);
    }
}

void TitleSteps::ChooseSeat(Driver& driver, const std::string& modeButton, int seats, int position) {
    ReachMenu(driver);
    driver.Tap("Top/" + modeButton + "/ClickTarget");
    // The screen opens with the default table size chosen, whose tab needs no tap.
    if (seats != Setting::playerCount) driver.Tap(Tab(seats));
    TapPosition(driver, "PositionSelect", seats, position);
}

void TitleSteps::ChooseOpener(Driver& driver, int seats, int opener) {
    TapPosition(driver, "PositionSelect2", seats, opener);
}
