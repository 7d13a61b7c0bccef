// The drills' "trophyData.txt", as UserData::Initialize reads it at the start.
#include "fuzz/FuzzData.h"
#include "store/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzData::StartWith("trophyData.txt", FuzzData::Text(data, size));
    UserData::Initialize();
    const int before = UserData::GetTrophyLevel_PreFlopTraining(6, 1, "BuiltIn");
    UserData::SetTrophyLevel_PreFlop3BetTraining(6, 2, 1, "BuiltIn", 3);

    FuzzData::Restart();
    UserData::Initialize();
    FuzzData::Expect(UserData::GetTrophyLevel_PreFlopTraining(6, 1, "BuiltIn") == before &&
                         UserData::GetTrophyLevel_PreFlop3BetTraining(6, 2, 1, "BuiltIn") == 3,
                     "a saved level changed");
    return 0;
}
