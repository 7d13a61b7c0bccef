// The settings, the custom ranges and the counters.
#include <limits>

#include "platform/Preferences.h"
#include "store/UserData.h"

namespace {

constexpr const char* rangeSourceKey = "RangeSource";
constexpr const char* speedKey = "SpeedSetting";
constexpr const char* cardColorKey = "CardColorSetting";
constexpr const char* localizeKey = "LocalizeSetting";
constexpr const char* adViewCountKey = "PopupAdViewCount";
constexpr const char* adFixIdKey = "PopupAdFixId";
constexpr const char* bootCountKey = "BootCount";
constexpr const char* disableNoticeKey = "IsDisableCustomNoticePopup";
constexpr const char* originalRangePrefix = "OriginalRange_";
constexpr const char* extraCountPrefix = "ExtraCount_";

std::string GetSetting(const char* key, const char* whenEmpty) {
    const std::string value = Preferences::GetString(key);
    return value.empty() ? whenEmpty : value;
}

bool CountUp(const std::string& key) {
    const int count = Preferences::GetInt(key);
    return Preferences::SetInt(key, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

}  // namespace

std::string UserData::GetRangeSourceSetting() {
    const std::string source = Preferences::GetString(rangeSourceKey);
    const bool isCustom = source == RangeSource::original1 || source == RangeSource::original2;
    return isCustom ? source : RangeSource::builtIn;
}

bool UserData::SetRangeSourceSetting(const std::string& setValue) {
    return Preferences::SetString(rangeSourceKey, setValue);
}

std::string UserData::GetSpeedSetting() {
    return GetSetting(speedKey, SpeedSetting::normal);
}

bool UserData::SetSpeedSetting(const std::string& setValue) {
    return Preferences::SetString(speedKey, setValue);
}

std::string UserData::GetCardColorSetting() {
    return GetSetting(cardColorKey, CardColorSetting::twoColor);
}

bool UserData::SetCardColorSetting(const std::string& setValue) {
    return Preferences::SetString(cardColorKey, setValue);
}

std::string UserData::GetLocalizeSetting() {
    return Preferences::GetString(localizeKey);
}

bool UserData::SetLocalizeSetting(const std::string& setValue) {
    return Preferences::SetString(localizeKey, setValue);
}

bool UserData::IsEnglish() {
    return GetLocalizeSetting() == LocalizeSetting::english;
}

std::string UserData::GetOriginalRange(const std::string& name) {
    return Preferences::GetString(originalRangePrefix + name);
}

bool UserData::SetOriginalRange(const std::string& name, const std::string& data) {
    return Preferences::SetStringOrKeepOld(originalRangePrefix + name, data);
}

int UserData::GetPopupAdViewCount() {
    return Preferences::GetInt(adViewCountKey, 1);
}

bool UserData::SetPopupAdViewCount(int setValue) {
    return Preferences::SetInt(adViewCountKey, setValue);
}

int UserData::GetPopupAdFixId() {
    return Preferences::GetInt(adFixIdKey);
}

bool UserData::SetPopupAdFixId(int setValue) {
    return Preferences::SetInt(adFixIdKey, setValue);
}

int UserData::GetBootCount() {
    return Preferences::GetInt(bootCountKey);
}

void UserData::BootCountUp() {
    CountUp(bootCountKey);
}

bool UserData::IsDisableCustomNoticePopup() {
    return Preferences::GetInt(disableNoticeKey) == 1;
}

bool UserData::SetDisableCustomNoticePopup() {
    return Preferences::SetInt(disableNoticeKey, 1);
}

int UserData::GetExtraCount(const std::string& key) {
    return Preferences::GetInt(extraCountPrefix + key);
}

bool UserData::SetExtraCountUp(const std::string& key) {
    return CountUp(extraCountPrefix + key);
}
