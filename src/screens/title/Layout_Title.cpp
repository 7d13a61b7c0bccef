// The hub: the menu, the trophy summaries, and the prompts that lie over it.
#include "screens/title/Layout_Title.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/Kelvo_LayoutController.h"
#include "framework/Kelvo_WWW.h"
#include "platform/Device.h"
#include "ranges/OriginalRange.h"
#include "ranges/Setting.h"
#include "store/UserData.h"
#include "training/Trophy.h"
#include "ui/Controls.h"

namespace {

// ShowPanel shows one of these and hides the rest, so a new panel has to be listed here.
constexpr const char* panels[] = {"Top", "PositionSelect", "PositionSelect2", "HandSelect", "Confirm"};
constexpr const char* seatPanels[] = {"PositionSelect", "PositionSelect2"};

// Every visit starts at the full table, and the trophy summaries count its trophies alone.
constexpr int fullTable = 6;
// The totals behind the slash are fixed here and not taken from the lists that SetTrophySummaries
// collects.
constexpr int openingTrophyCount = 6;
constexpr int threeBetTrophyCount = 20;

// The count of visits is stored under this key, so another key would start a count of its own.
constexpr const char* noticeKey = "20211217Notice";
constexpr int noticeVisits = 5;

// A trophy also counts for every level below its own.
void ShowTrophySummary(Node& summary, const std::vector<int>& levels, int outOf) {
    // Trophies of level 3, 1 and 0 count 2 at level 1 and 1 at level 2. The node for each level is
    // named by its number.
    for (int level = 1; level <= Trophy::topLevel; ++level) {
        const auto count =
            std::count_if(levels.begin(), levels.end(), [level](int won) { return won >= level; });
        summary.Find(std::to_string(level)).SetText(fmt::format("{}/{}", count, outOf));
    }
}

// A source without a set number is the built-in one and reads "AI".
Caption RangeSourceLine(const std::string& rangeSource) {
    const std::optional<int> set = OriginalRange::SetNumber(rangeSource);
    return {"Selected range：" + (set ? fmt::format("Custom{}", *set) : "AI"),
            "使用レンジ：" + (set ? fmt::format("カスタム{}", *set) : "AI")};
}

// Goes through the names of the nine-seat table whatever size is chosen, so that each seat in the
// panel gets its language. The entry for no fixed seat has a child of its own where the others
// have "Uncreated".
void LocalizeSeats(Node& panel) {
    constexpr int everySeat = 9;
    for (const auto& [position, name] : Setting::positionName.at(everySeat)) {
        Node& seat = panel.Find(name);
        Controls::ChooseLanguage(seat.Find("Title_InfoBase"));
        Controls::ChooseLanguage(
            seat.Find(position == Setting::unfixed ? "SelectPosition_Unfixed" : "Uncreated"));
    }
}

}  // namespace

void Layout_Title::OnActiveLayout() {
    Kelvo_WWW::Initialize();
    // Set again on every visit, because the table size and the mode may remain from an earlier
    // game.
    Setting::playerCount = fullTable;
    selectMode = PlayMode::ringGame;
    ShowPanel("Top");
    Find("Popup_HandRange").Hide();

    Find("Top/Version").SetText(std::string("Ver.") + Device::version);
    Find("Top/Debug").Show(Device::isDebugBuild);
    SetTitleImage();
    BindMenu();
    listTF = RangeGrid::Build(Find("Popup_HandRange/Table"));
    SetTrophySummaries();
    // On a first start SetSelectLangage stores a language just below and runs Localize once more,
    // so this order leaves no part in the wrong one.
    Localize();
    SetBrowserEditionPromotion();
    SetSelectLangage();
    Kelvo_LayoutController::OpenPopup(Popups::promotion);
    SetRangeSourceLines();
    SetNotice();
}

void Layout_Title::BindMenu() {
    // Makes one handler for each mode. The mode is set before PositionSelect is called, and the
    // captured pointer is to a constant that outlives the call to BindMenu.
    const auto play = [this](const char* mode) {
        return [this, mode] {
            selectMode = mode;
            PositionSelect();
        };
    };
    OnTap("Top/ButtonTraining/ClickTarget", play(PlayMode::ringGame));
    OnTap("Top/ButtonPreFlopTraining/ClickTarget", play(PlayMode::openingDrill));
    OnTap("Top/ButtonPreFlop3BetTraining/ClickTarget", play(PlayMode::threeBetDrill));
    OnTap("Top/ButtonHistory/ClickTarget", [this] { Leave(Screens::handHistory); });
    OnTap("Top/Title_ButtonSetting", [this] { Leave(Screens::setting); });
    OnTap("Top/Title_RangeMake", [this] { Leave(Screens::rangeMake); });
    // The switch may be flipped back and forth quickly. Its text is then drawn from the flag, not
    // changed on its own.
    OnQuickTap("Top/Debug/HandOpen/ClickTarget", [this] {
        Setting::debug_OpenHandMode = !Setting::debug_OpenHandMode;
        SetTitleImage();
    });
}

void Layout_Title::SetTitleImage() {
    Find("Top/Debug/HandOpen/Text")
        .SetText(Setting::debug_OpenHandMode ? "全員のカード\n開いています" : "全員のカード\n閉じています");
}

void Layout_Title::SetTrophySummaries() {
    // Read once, so that both summaries count trophies of the same range source.
    const std::string source = UserData::GetRangeSourceSetting();
    std::vector<int> opening, threeBet;
    // Runs from the unfixed seat up to the last of the full table. For the 3-bet drill every such
    // position is paired with every opener, and a pair of equal seats is asked for too.
    for (int position = Setting::unfixed; position <= fullTable; ++position) {
        opening.push_back(UserData::GetTrophyLevel_PreFlopTraining(fullTable, position, source));
        for (int opener = Setting::unfixed; opener <= fullTable; ++opener)
            threeBet.push_back(
                UserData::GetTrophyLevel_PreFlop3BetTraining(fullTable, position, opener, source));
    }
    ShowTrophySummary(Find("Top/Left"), opening, openingTrophyCount);
    ShowTrophySummary(Find("Top/Right"), threeBet, threeBetTrophyCount);
}

// Captions follow the language by themselves; these are the parts that have a node for each language.
void Layout_Title::Localize() {
    // Not all parts come in pairs: the two trophy summaries have only an English node to show or
    // hide.
    const bool isEnglish = UserData::IsEnglish();
    for (const char* path : {"Top/Left/EN", "Top/Right/EN", "PositionSelect/EN", "PositionSelect2/Text_EN"})
        Find(path).Show(isEnglish);
    for (const char* path : {"PositionSelect/SelectPositionImage1", "PositionSelect2/Text"})
        Find(path).Show(!isEnglish);
    for (const char* panel : seatPanels) LocalizeSeats(Find(panel));
}

void Layout_Title::SetBrowserEditionPromotion() {
    const bool isEnabled = Setting::isEnableBrowserEditionPromotion();
    Node& popup = Find("Popup_Promotion");
    // The flag is read before it is set, so the popup can show only on the first call while the
    // flag lasts. The banners in the seat panels do not depend on it and show whenever the
    // promotion is enabled.
    popup.Show(isEnabled && !is_ViewedPromotionPopup);
    is_ViewedPromotionPopup = true;
    Controls::BindStoreButtons(popup);
    OnTap("Popup_Promotion/ButtonClose/ClickTarget", [this] { Find("Popup_Promotion").Hide(); });

    for (const char* panel : seatPanels) {
        Node& banner = Find(panel).Find("Promotion");
        banner.Show(isEnabled);
        Controls::BindStoreButtons(banner);
    }
}

void Layout_Title::SetSelectLangage() {
    // An empty setting marks a player who has not been asked yet. It must be read before the
    // default is stored below, which ends that state.
    const bool isFirstStart = UserData::GetLocalizeSetting().empty();
    Find("Popup_SelectLanguage").Show(isFirstStart);
    if (!isFirstStart) return;

    // Stored before any choice, so that the prompt comes only once however it is left.
    UserData::SetLocalizeSetting(LocalizeSetting::japanese);
    OnTap("Popup_SelectLanguage/ButtonClose/ClickTarget", [this] { Find("Popup_SelectLanguage").Hide(); });
    for (const char* language : {LocalizeSetting::english, LocalizeSetting::japanese}) {
        // The stored value is part of the node's name, so the two have to agree.
        OnTap(fmt::format("Popup_SelectLanguage/{}_ClickTarget", language), [this, language] {
            UserData::SetLocalizeSetting(language);
            SetSelectLangageImage();
        });
    }
    SetSelectLangageImage();
}

// Marks the language read back from the store and redraws the parts that Localize handles, so the
// title behind the prompt follows each choice at once.
void Layout_Title::SetSelectLangageImage() {
    const std::string language = UserData::GetLocalizeSetting();
    Find("Popup_SelectLanguage/English_Selected").Show(language == LocalizeSetting::english);
    Find("Popup_SelectLanguage/Japanese_Selected").Show(language == LocalizeSetting::japanese);
    Localize();
}

void Layout_Title::SetRangeSourceLines() {
    // The name is copied into a string so that the paths can be joined with +.
    for (const std::string panel : seatPanels) {
        Find(panel + "/UseRange").SetCaption(RangeSourceLine(UserData::GetRangeSourceSetting()));
        // The range source is chosen on the settings screen, so the button leads there and not
        // into the editor.
        OnTap(panel + "/CustomRange/ClickTarget", [this] { Leave(Screens::setting); });
    }
}

// The count rises only while the notice is due. Starting from 0, it shows at counts 0 to 4, and
// once 5 is reached it neither shows nor counts further.
void Layout_Title::SetNotice() {
    const bool isDue = UserData::GetExtraCount(noticeKey) < noticeVisits;
    Find("Top/NoticePopup").Show(isDue);
    if (isDue) UserData::SetExtraCountUp(noticeKey);
}

// Compares the text of the names. A name that is not in `panels` would hide all of them.
void Layout_Title::ShowPanel(std::string_view panel) {
    for (const char* name : panels) Find(name).Show(name == panel);
}

void Layout_Title::OnTap(std::string_view path, Action action) {
    Kelvo_ClickEvent::SetOnClickEvent(Find(path), std::move(action));
}

// For buttons that are meant to be tapped repeatedly; OnTap keeps the usual guard against quick
// clicks.
void Layout_Title::OnQuickTap(std::string_view path, Action action) {
    Kelvo_ClickEvent::SetOnClickEvent(Find(path), std::move(action), Kelvo_ClickEvent::chainClicks);
}

// The title lives on while it fades. A tap on a table size then would hand the next screen a seat that its
// table does not have.
void Layout_Title::Leave(const char* screen) {
    // The shield has to be up before the change begins, so that no tap gets through during the
    // fade.
    Find("TapShield").Show();
    Kelvo_LayoutController::ChangeLayout(screen);
}
