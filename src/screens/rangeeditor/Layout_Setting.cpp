#include "screens/rangeeditor/Layout_Setting.h"

#include "framework/Kelvo_Asset.h"
#include "framework/Kelvo_LayoutController.h"
#include "screens/rangeeditor/Layout_RangeMake.h"
#include "store/UserData.h"
#include "training/SessionLog.h"
#include "ui/AssetList.h"
#include "ui/Screens.h"

namespace {

// One setting. Its options are the values that are stored, and name their nodes too.
struct Row {
    const char* name;
    std::vector<std::string> options;
    std::string (*read)();
    bool (*store)(const std::string& option);

    std::string PathOf(const std::string& option, const char* part) const {
        return std::string(name) + "/" + option + part;
    }
};

// Each source has drill logs of its own, and the next answer must not be filed with another's.
bool ChooseRangeSource(const std::string& source) {
    const bool isStored = UserData::SetRangeSourceSetting(source);
    SessionLog::Initialize();
    return isStored;
}

std::string LanguageInForce() {
    return UserData::IsEnglish() ? LocalizeSetting::english : LocalizeSetting::japanese;
}

const Row rows[] = {
    {"Speed",
     {SpeedSetting::normal, SpeedSetting::fast},
     UserData::GetSpeedSetting,
     UserData::SetSpeedSetting},
    {"CardColor",
     {CardColorSetting::twoColor, CardColorSetting::fourColor},
     UserData::GetCardColorSetting,
     UserData::SetCardColorSetting},
    {"Range",
     {RangeSource::builtIn, RangeSource::original1, RangeSource::original2},
     UserData::GetRangeSourceSetting,
     ChooseRangeSource},
    {"Language",
     {LocalizeSetting::japanese, LocalizeSetting::english},
     LanguageInForce,
     UserData::SetLocalizeSetting},
};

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
        screen.Find(row.PathOf(option, "_ClickTarget")).Show(!isInForce);
    }
}

}  // namespace

void Layout_Setting::OnActiveLayout() {
    Kelvo_ClickEvent::SetOnClickEvent(Find("ButtonBack/ClickTarget"), Screens::SwitchTo(Screens::title));
    for (const Row& row : rows) {
        for (const std::string& option : row.options) {
            Kelvo_ClickEvent::SetOnClickEvent(Find(row.PathOf(option, "_ClickTarget")),
                                              [this, &row, &option] {
                                                  row.store(option);
                                                  SetImage();
                                              });
        }
    }
    BindEditButtons();
    SetImage();

    if (needViewCustomNoticePopup && !UserData::IsDisableCustomNoticePopup()) {
        needViewCustomNoticePopup = false;
        Kelvo_LayoutController::OpenPopup(Popups::customNotice);
    }
}

void Layout_Setting::BindEditButtons() {
    for (const std::string source : {RangeSource::original1, RangeSource::original2}) {
        Kelvo_ClickEvent::SetOnClickEvent(Find("Range/" + source + "Button/ClickTarget"), [source] {
            Layout_RangeMake::targetRangeNumber = OriginalRange::SetNumber(source).value();
            Kelvo_LayoutController::ChangeLayout(Screens::rangeEdit);
        });
    }
}

void Layout_Setting::SetImage() {
    for (const Row& row : rows) MarkChoice(GetNode(), row);
    AssetList::SetCardColor();
    for (const auto& [path, card] : previewCards) Find(path).SetSprite(Kelvo_Asset::LoadSprite(card));
}
