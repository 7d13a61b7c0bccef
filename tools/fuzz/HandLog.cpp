// A ring game session's "Log_<id>.txt", as UserData::LoadLog cuts it into hands for the history: no text
// is lost or doubled.
#include "fuzz/FuzzData.h"
#include "store/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzData::Text(data, size);
    FuzzData::StartWith("Log_1.txt", text);
    const std::vector<HandRecord> records = UserData::LoadLog("1");
    FuzzData::Expect(!records.empty(), "no record");
    std::string joined;
    for (const HandRecord& record : records) joined += record.log;
    FuzzData::Expect(joined == std::string(text) + '\n', "the hands do not add up to the log");
    return 0;
}
