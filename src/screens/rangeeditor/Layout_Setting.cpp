/*
 * Shows the stored settings as rows of options and stores a new choice as soon as it is tapped.
 * The table `rows` drives it: each row carries its node's name, its options and the functions that
 * read and store the value. BindOptions ties every option to its row, and after each choice
 * SetImage draws the screen again from what is stored. The edit buttons take another path: they
 * pick the custom set in the editor's static target and move on to the slot picker. On opening,
 * the screen may also put up the hint that the editor asked for.
 */
#include "screens/rangeeditor/Layout_Setting.h"

#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutController.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "store/UserData.h"
#include "training/SessionLog.h"
#include "ui/AssetList.h"
#include "ui/Controls.h"
#include "ui/Screens.h"

namespace {

// One setting. Its options are the values that are stored, and name their nodes too.
struct Row {
    // The row's node, and the first part of the path to each of its options.
    const char* name;
    float y;
    std::vector<std::string> options;
    // Gives the option in force, compared as text with `options`.
    std::string (*read)();
    bool (*store)(const std::string& option);

    // The row "Speed" with option "Fast" and part "_Text" gives "Speed/Fast_Text". A changed
    // stored value therefore needs its nodes renamed too.
    std::string PathOf(const std::string& option, const char* part) const {
        return std::string(name) + "/" + option + part;
    }
};

// Each source has drill logs of its own, and the next answer must not be filed with another's.
bool ChooseRangeSource(const std::string& source) {
    // The source is stored before the log is set up again, so that the log starts from the new
    // choice.
    const bool isStored = UserData::SetRangeSourceSetting(source);
    SessionLog::Initialize();
    return isStored;
}

// The stored language can be empty before a first choice and would then match neither option.
// Asking IsEnglish gives one of the two in every case.
std::string LanguageInForce() {
    return UserData::IsEnglish() ? LocalizeSetting::english : LocalizeSetting::japanese;
}

// The click handlers keep references to these rows and their option strings, so the table must
// last as long as the program.
const Row rows[] = {
    {"Speed",
     104,
     {SpeedSetting::normal, SpeedSetting::fast},
     UserData::GetSpeedSetting,
     UserData::SetSpeedSetting},
    {"CardColor",
     31,
     {CardColorSetting::twoColor, CardColorSetting::fourColor},
     UserData::GetCardColorSetting,
     UserData::SetCardColorSetting},
    {"Range",
     -42,
     {RangeSource::builtIn, RangeSource::original1, RangeSource::original2},
     UserData::GetRangeSourceSetting,
     ChooseRangeSource},
    {"Language",
     -188,
     {LocalizeSetting::japanese, LocalizeSetting::english},
     LanguageInForce,
     UserData::SetLocalizeSetting},
};

// One card of each suit, so that the preview shows every colour of the chosen deck.
constexpr std::pair<const char*, const char*> previewCards[] = {{"CardColor/Card1", "As"},
                                                                {"CardColor/Card2", "2c"},
                                                                {"CardColor/Card3", "3h"},
                                                                {"CardColor/Card4", "4d"}};

void MarkChoice(Node& screen, const Row& row) {
    constexpr Color gold{0.945f, 0.824f, 0};
    for (const std::string& option : row.options) {
        const bool isInForce = option == row.read();
        screen.Find(row.PathOf(option, "_Text")).SetColor(isInForce ? gold : Color::White());
        screen.Find(row.PathOf(option, "_Selected")).Show(isInForce);
        // The option in force cannot be tapped. Choosing the same range source again would set up
        // the session log anew for nothing.
        screen.Find(row.PathOf(option, "_ClickTarget")).Show(!isInForce);
    }
}

}  // namespace

void Layout_Setting::OnActiveLayout() {
    for (const Row& row : rows) Find(row.name).SetPosition({0, row.y, 0});
    Kelvo_ClickEvent::SetOnClickEvent(Find("ButtonBack/ClickTarget"), Screens::SwitchTo(Screens::title));
    BindOptions();
    BindEditButtons();
    SetImage();

    // The flag is cleared only when the hint opens, so the hint comes once for each visit to the
    // editor. Where the player has turned it off, the flag simply stays set.
    if (needViewCustomNoticePopup && !UserData::IsDisableCustomNoticePopup()) {
        needViewCustomNoticePopup = false;
        Kelvo_LayoutController::OpenPopup(Popups::customNotice);
    }
}

void Layout_Setting::BindOptions() {
    for (const Row& row : rows) {
        for (const std::string& option : row.options) {
            Node& target = Find(row.PathOf(option, "_ClickTarget"));
            Kelvo_ClickEvent::SetOnClickEvent(target, [this, &row, &option] {
                // The result of storing is not used here; SetImage reads the value back and marks
                // what is then in force.
                row.store(option);
                SetImage();
            });
        }
    }
}

void Layout_Setting::BindEditButtons() {
    // Each handler captures its own copy of the string, since the loop variable is gone by the
    // time of the tap.
    for (const std::string source : {RangeSource::original1, RangeSource::original2}) {
        Kelvo_ClickEvent::SetOnClickEvent(Find("Range/" + source + "Button/ClickTarget"), [source] {
            // value() throws for a source without a set number, so only custom sources belong in
            // this list. The number must be set before the layout changes, because the following
            // screens work on that target.
            Layout_RangeMake::targetRangeNumber = OriginalRange::SetNumber(source).value();
            Kelvo_LayoutController::ChangeLayout(Screens::rangeEdit);
        });
    }
}

// Redraws everything and not just the row that was tapped, as a new language changes the captions
// and a new deck the preview. The card colour is set before the sprites are loaded, so that they
// come from the chosen deck.
void Layout_Setting::SetImage() {
    for (const Row& row : rows) MarkChoice(GetNode(), row);
    Localize();
    AssetList::SetCardColor();
    for (const auto& [path, card] : previewCards) Find(path).SetSprite(Kelvo_Asset::LoadSprite(card));
}

void Layout_Setting::Localize() {
    Controls::SetCaptions(GetNode(), {{"Title", {"Setting", "設定"}},
                                      {"Speed/Title", {"Speed", "速度"}},
                                      {"Speed/Normal_Text", {"Nomal", "普通"}},
                                      {"Speed/Fast_Text", {"Fast", "速い"}},
                                      {"Range/Original1_Text", {"Custom1", "カスタム1"}},
                                      {"Range/Original1Button/Text", {"Edit", "作成する"}},
                                      {"Range/Original2_Text", {"Custom2", "カスタム2"}},
                                      {"Range/Original2Button/Text", {"Edit", "作成する"}},
                                      {"CardColor/Title", {"Card", "カード"}},
                                      {"CardColor/2Color_Text", {"2 Color", "2色デッキ"}},
                                      {"CardColor/4Color_Text", {"4 Color", "4色デッキ"}},
                                      {"Language/Title", {"Language", "言語"}},
                                      {"ButtonBack/Text", {"Back", "戻る"}}});
}
