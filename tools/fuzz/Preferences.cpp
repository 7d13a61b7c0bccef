// "Preferences.json", which holds the settings, counters and custom ranges: what was read is what the next
// save writes, and reading that again changes nothing.
#include "platform/Preferences.h"

#include "fuzz/FuzzData.h"
#include "store/UserData.h"

namespace {

constexpr const char* fileName = "Preferences.json";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzData::StartWith(fileName, FuzzData::Text(data, size));
    UserData::GetRangeSourceSetting();
    UserData::GetPopupAdViewCount();
    UserData::GetOriginalRange("1_Open_1");
    UserData::KeepDamagedOriginalRange("1_Open_1");
    Preferences::SetInt("BootCount", 1);
    const std::string saved = FuzzData::ReadFile(fileName);

    FuzzData::Restart();
    Preferences::SetInt("BootCount", 1);
    FuzzData::Expect(FuzzData::ReadFile(fileName) == saved, "a save and a load changed the settings");
    return 0;
}
