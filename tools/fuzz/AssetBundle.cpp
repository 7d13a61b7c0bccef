// AssetBundle::Unpack, as the loader runs it on a downloaded or cached bundle: the archive, and the
// templates, clips and pictures in it.
#include "framework/AssetBundle.h"

#include "engine/Routine.h"
#include "engine/Time.h"
#include "fuzz/FuzzData.h"
#include "platform/headless/Headless.h"

namespace {

constexpr double frameSeconds = 1.0 / 60;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool isSetUp = (FuzzData::Restart(), true);
    (void)isSetUp;
    std::optional<AssetBundle> bundle;
    const auto owner = std::make_shared<int>();
    const RoutineHandle unpacking =
        Routines::Start(AssetBundle::Unpack(std::string(FuzzData::Text(data, size)), bundle, {}), owner);
    while (unpacking.IsRunning()) {
        Headless::AwaitWork();
        Time::Advance(frameSeconds);
        Routines::ResumeDue();
    }
    Routines::Sweep();
    if (bundle) bundle->AllSprites();
    return 0;
}
