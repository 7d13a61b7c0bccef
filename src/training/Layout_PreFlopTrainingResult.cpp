// The entry of the result screen: its banner, popups and buttons.
#include "training/Layout_PreFlopTrainingResult.h"

#include "base/Clock.h"
#include "platform/Device.h"
#include "platform/ServerAddresses.h"
#include "ranges/Setting3Bet.h"
#include "store/UserData.h"
#include "training/DrillRules.h"
#include "training/PreFlop3BetTrainingMaster.h"
#include "training/PreFlopTrainingMaster.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

constexpr DateTime sponsorshipEnd{.year = 2023, .month = 8};
constexpr Vec3 backButtonBesideBanner{369, -304, 0};
constexpr float lightDegreesPerFrame = -1;

// Has to stay above the template, whose recursion ends here: argument-dependent lookup does not
// search an unnamed namespace, so the template finds only the overloads declared before it.
void AddVerdicts(Score& score, const std::vector<bool>& verdicts) {
    for (const bool isCorrect : verdicts) score.Add(isCorrect);
}

// A result table, of any depth.
template <class Table>
void AddVerdicts(Score& score, const Table& table) {
    // Each call peels off one map. The three-bet result goes by seat, opener and hand, so the
    // third call passes lists of verdicts to the overload above; the opening result, by seat and
    // hand, gets there one map sooner.
    for (const auto& entry : table) AddVerdicts(score, entry.second);
}

}  // namespace

// ModeChange comes before SetImage because it fills the score and may move the shown seats to the
// fixed ones. The grid is built before SetImage too, since painting walks its cells.
void Layout_PreFlopTrainingResult::OnActiveLayout() {
    SetSponsorBanner();
    AnnounceTrophy();
    ModeChange();
    listTF = RangeGrid::Build(Find("Table"));
    SetImage();

    BindWayOut("UI/Right/Button_Exit/ClickTarget", Screens::title);
    Controls::BindHelp(Find("Popup_IncorrectTraining"), Find("UI/IncorrectTraining/HatenaClickTarget"),
                       Find("Popup_IncorrectTraining/Button_Exit/ClickTarget"));
    SetBrowserEditionPromotion();
    Localize();
}

void Layout_PreFlopTrainingResult::SetSponsorBanner() {
    if (Clock::Now() >= sponsorshipEnd) return Find("UI/BelvaneBanner").Hide();
    Find("UI/Right/Button_Exit").SetPosition(backButtonBesideBanner);
    Kelvo_ClickEvent::SetOnClickEvent(Find("UI/BelvaneBanner/ClickTarget"),
                                      [] { Device::OpenUrl(ServerAddresses::current.sponsor); });
}

void Layout_PreFlopTrainingResult::AnnounceTrophy() {
    // Reading the level also clears it, through the reference to Trophy::newlyWon, so coming back
    // to this screen announces nothing until another trophy is won. Level 0 leaves the popup
    // hidden.
    const int level = std::exchange(getTrophy, 0);
    Controls::ShowOneOf(Find("Popup_TrophyGet"), "Trophy_", Trophy::topLevel, level);
    ShowTrophyPopup(level != 0);
    Kelvo_ClickEvent::SetOnClickEvent(Find("Popup_TrophyGet/ButtonOK/ClickTarget"),
                                      [this] { ShowTrophyPopup(false); });
    StartRoutine(LightKurukuru());
}

// "TrophyGet" is the popup's backdrop.
void Layout_PreFlopTrainingResult::ShowTrophyPopup(bool isShown) {
    Find("TrophyGet").Show(isShown);
    Find("Popup_TrophyGet").Show(isShown);
}

Routine Layout_PreFlopTrainingResult::LightKurukuru() {
    Node* const light = GetNode().TryFind("TrophyGet/Light");
    // Without a light the routine ends at once. With one it has no end of its own and goes on
    // turning after the popup is closed.
    while (light) {
        co_await NextFrame();
        light->Turn(lightDegreesPerFrame);
    }
}

template <class Drill, class Book>
void Layout_PreFlopTrainingResult::OfferReview() {
    // Needs the finished score, so ModeChange calls this after AddVerdicts. A visit without
    // answers, 0 of 0, counts as having nothing to review.
    const bool hasMistakes = score.totalCorrectCount < score.totalCount;
    Find("UI/IncorrectTraining").Show(hasMistakes);
    Find("UI/NothingToReview").Show(!hasMistakes);
    BindWayOut("UI/IncorrectTraining/ClickTarget", Screens::training, [] {
        // The review pools are made from this visit's result, so this must happen before the next
        // BeginVisit empties it. The flag is what the drill reads through IsReviewAsked when it
        // starts.
        Book::MakeIncorrectRange(Drill::result, Setting::playerCount, UserData::GetRangeSourceSetting());
        Drill::isIncorrectTrainingMode = true;
    });
}

void Layout_PreFlopTrainingResult::ModeChange() {
    if (PlayMode::selected == PlayMode::openingDrill) {
        Find("Opponent").Hide();
        Find("NoOpponent").Show();
        SetUpSelectors(DrillRules::NeverOpens(Setting::playerCount));
        AddVerdicts(score, PreFlopTrainingMaster::result);
        OfferReview<PreFlopTrainingMaster, Setting>();
    } else if (PlayMode::selected == PlayMode::threeBetDrill) {
        const int fixedOpener = PreFlop3BetTrainingMaster::fixOpenPlayerPosition;
        if (fixedOpener != Setting::unfixed) viewPosition2 = fixedOpener;
        SetUpSelectors(DrillRules::NeverFacesARaise(Setting::playerCount));
        AddVerdicts(score, PreFlop3BetTrainingMaster::result);
        OfferReview<PreFlop3BetTrainingMaster, Setting3Bet>();
    }
}

void Layout_PreFlopTrainingResult::SetBrowserEditionPromotion() {
    if (PlayMode::selected == PlayMode::threeBetDrill) return Find("Promotion").Hide();
    DrillScreen::SetBrowserEditionPromotion();
}

// The template's other captions hold both languages.
void Layout_PreFlopTrainingResult::Localize() {
    for (const char* label : {"Result_Base_EN", "Self/EN", "Opponent/EN"})
        Find(label).Show(UserData::IsEnglish());
    for (const char* text : {"TrophyGet/Text", "Popup_TrophyGet/Title", "Popup_TrophyGet/Text",
                             "Popup_IncorrectTraining/Title", "Popup_IncorrectTraining/Text"})
        Controls::ChooseTwin(Find(text));
}
