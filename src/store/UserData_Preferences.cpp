// The settings, the custom ranges and the counters.
#include <algorithm>
#include <limits>

#include "platform/Preferences.h"
#include "store/UserData.h"

namespace {

// Both getter and setter of a value go through the same constant. The texts are the names under
// which values already lie in storage, so a changed one would make the saved value read as never
// set.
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

// What is stored under `key` if it is one of `values`, and else the first of them.
std::string GetSetting(const char* key, std::initializer_list<const char*> values) {
    // std::find compares each entry with a std::string, so this matches by content and not by
    // pointer. An empty or unknown text falls back to the first entry, which makes the order of
    // the caller's list matter.
    const std::string stored = Preferences::GetString(key);
    return std::find(values.begin(), values.end(), stored) == values.end() ? *values.begin() : stored;
}

// Stops at the largest int, since adding 1 there would overflow: 4 becomes 5, but 2147483647 is
// written back unchanged. The return value tells only whether the write worked, not whether the
// count rose.
bool CountUp(const std::string& key) {
    const int count = Preferences::GetInt(key);
    return Preferences::SetInt(key, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

}  // namespace

std::string UserData::GetRangeSourceSetting() {
    // builtIn has to stay first, as it is what an unset or unknown value reads as.
    return GetSetting(rangeSourceKey, {RangeSource::builtIn, RangeSource::original1, RangeSource::original2});
}

bool UserData::SetRangeSourceSetting(const std::string& setValue) {
    // Stored unchecked; a value that the getter doesn't list is kept here, but reads back as
    // builtIn.
    return Preferences::SetString(rangeSourceKey, setValue);
}

std::string UserData::GetSpeedSetting() {
    return GetSetting(speedKey, {SpeedSetting::normal, SpeedSetting::fast});
}

bool UserData::SetSpeedSetting(const std::string& setValue) {
    return Preferences::SetString(speedKey, setValue);
}

std::string UserData::GetCardColorSetting() {
    return GetSetting(cardColorKey, {CardColorSetting::twoColor, CardColorSetting::fourColor});
}

bool UserData::SetCardColorSetting(const std::string& setValue) {
    return Preferences::SetString(cardColorKey, setValue);
}

std::string UserData::GetLocalizeSetting() {
    // Bypasses GetSetting, because a fallback would hide that no language has been chosen yet. An
    // unknown value therefore comes back as it was stored.
    return Preferences::GetString(localizeKey);
}

bool UserData::SetLocalizeSetting(const std::string& setValue) {
    return Preferences::SetString(localizeKey, setValue);
}

bool UserData::IsEnglish() {
    // An unchosen language counts as not English.
    return GetLocalizeSetting() == LocalizeSetting::english;
}

std::string UserData::GetOriginalRange(const std::string& name) {
    return Preferences::GetString(originalRangePrefix + name);
}

bool UserData::SetOriginalRange(const std::string& name, const std::string& data) {
    // Unlike the settings, a range is written with the call that keeps the old value when the save
    // fails.
    return Preferences::SetStringOrKeepOld(originalRangePrefix + name, data);
}

void UserData::KeepDamagedOriginalRange(const std::string& name) {
    // A range that was saved as an empty text is passed over too, since it reads the same as one
    // never saved.
    if (!GetOriginalRange(name).empty()) Preferences::KeepDamaged(originalRangePrefix + name);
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
    // The result is dropped, so a start that could not be counted does not stop the caller.
    CountUp(bootCountKey);
}

bool UserData::IsDisableCustomNoticePopup() {
    // Just the 1 written by the setter counts as set; any other number reads as false.
    return Preferences::GetInt(disableNoticeKey) == 1;
}

bool UserData::SetDisableCustomNoticePopup() {
    return Preferences::SetInt(disableNoticeKey, 1);
}

int UserData::GetExtraCount(const std::string& key) {
    // The prefix keeps these counts apart from the fixed keys: "BootCount" becomes
    // "ExtraCount_BootCount" and leaves the real boot count alone.
    return Preferences::GetInt(extraCountPrefix + key);
}

bool UserData::SetExtraCountUp(const std::string& key) {
    return CountUp(extraCountPrefix + key);
}
