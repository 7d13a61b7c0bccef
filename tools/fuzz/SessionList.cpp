// The ring game's "SessionList.txt", as UserData::Initialize reads it at the start: what was read is what
// the next save keeps.
#include "fuzz/FuzzData.h"
#include "store/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzData::StartWith("SessionList.txt", FuzzData::Text(data, size));
    UserData::Initialize();
    for (const auto& [id, session] : UserData::SessionList) session.IsPlayable();

    std::string newId = "1";
    while (UserData::SessionList.contains(newId)) newId += '0';
    const SessionEntry added{.playerCount = 6, .fixHand = "AKs", .chipPlusMinus = -30, .BB = 10};
    auto expected = UserData::SessionList;
    expected[newId] = added;
    UserData::SaveLogData(newId, "log", added);

    FuzzData::Restart();
    UserData::Initialize();
    FuzzData::Expect(UserData::SessionList == expected, "the saved list differs from what was read");
    return 0;
}
