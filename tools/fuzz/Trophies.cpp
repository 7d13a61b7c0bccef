// The drills' "trophyData.txt", as UserData::Initialize reads it at the start.
#include "fuzz/FuzzData.h"
#include "store/SettingValues.h"
#include "store/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzData::StartWith("trophyData.txt", FuzzData::Text(data, size));
    UserData::Initialize();
    // The level is whatever the reader made of the input. Setting one of the other drill then
    // forces a save, which must keep this level and the new one through a restart.
    const int before = UserData::GetTrophyLevel_PreFlopTraining(6, 1, RangeSource::builtIn);
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 2, 1, RangeSource::builtIn, 3);

    FuzzData::Restart();
    UserData::Initialize();
    FuzzData::Expect(UserData::GetTrophyLevel_PreFlopTraining(6, 1, RangeSource::builtIn) == before &&
                         UserData::GetTrophyLevel_PreFlop3BetTraining(6, 2, 1, RangeSource::builtIn) == 3,
                     "a saved level changed");
    return 0;
}
