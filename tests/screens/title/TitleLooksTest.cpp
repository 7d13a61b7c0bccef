/*
 * Takes screenshots of the title's panels, once in each language: the first start in the browser,
 * seats with records, custom ranges that are not saved, and the hand picker. Each test prepares
 * its data and taps its way to the panels.
 */
#include "TitleTest.h"
#include "platform/Device.h"
#include "ui/Screens.h"

namespace {

class TitleLooks : public BothLanguages {};
IN_BOTH_LANGUAGES(TitleLooks);

TEST_P(TitleLooks, FirstStartInTheBrowser) {
    Device::kind = PlatformKind::Browser;
    Device::isDebugBuild = false;
    // Launch leaves the language question open for its picture; LaunchInLanguage would have
    // answered it.
    Launch();
    Tap("Popup_SelectLanguage/" + GetParam() + "_ClickTarget");
    Screenshot("title-language");
    Tap("Popup_SelectLanguage/ButtonClose/ClickTarget");
    Screenshot("title-stores");
    Tap("Popup_Promotion/ButtonClose/ClickTarget");
    Screenshot("title-menu");
    Tap(Menu::threeBetDrill);
    Tap(Tab(3));
    Screenshot("title-seats-3");
}

TEST_P(TitleLooks, SeatsWithARecord) {
    Device::kind = PlatformKind::Browser;
    LaunchInLanguage();
    // Position 5, the big blind, is left out because it is the player in the second call, against
    // each of the others as opener. The remainder by 5 gives levels 0 to 4 and again 1 for
    // position 6, so each trophy picture and the lack of one appear.
    for (const int position : {0, 1, 2, 3, 4, 6}) {
        LogSessions(position, 0, {true, false, true});
        LogSessions(5, position, {true});
        UserData::SetTrophyLevel_PreFlopTraining(6, position, RangeSource::builtIn, position % 5);
        UserData::SetTrophyLevel_PreFlop3BetTraining(6, 5, position, RangeSource::builtIn, position % 5);
    }
    GoTo(Screens::title);
    Screenshot("title-menu-trophies");
    Tap(Menu::openingDrill);
    Screenshot("title-seats");
    Tap("PositionSelect/CO/ViewRange/ClickTarget");
    Screenshot("title-range");

    GoTo(Screens::title);
    Tap(Menu::threeBetDrill);
    Tap(Seat("BB"));
    Screenshot("title-openers");
}

TEST_P(TitleLooks, UnsavedCustomRanges) {
    UserData::SetRangeSourceSetting(RangeSource::original2);
    // Only position 2 is saved, so the other seats show that their range is still to be made.
    SaveRange({2, RangeType::open, 2});
    LaunchInLanguage();
    Tap(Menu::openingDrill);
    Screenshot("title-seats-custom");
}

TEST_P(TitleLooks, HandPicker) {
    LaunchInLanguage();
    Tap(Menu::ringGame);
    Tap(Seat("UTG"));
    Tap("HandSelect/Button_K");
    Screenshot("title-picker");
    Tap("HandSelect/Recommended/ClickTarget");
    Screenshot("title-confirm");
    Tap("Confirm/ConfirmImageButtonCancel");
    Tap("HandSelect/Button_Exit");
    Tap(Seat("Unfixed"));
    Screenshot("title-picker-unfixed");
    Tap("HandSelect/Button_Q");
    Tap("HandSelect/Button_Q");
    Screenshot("title-confirm-pair");
}

}  // namespace
