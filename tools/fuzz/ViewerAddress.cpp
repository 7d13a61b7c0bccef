// ViewerAddress, on the log server's reply to an upload: the ids cannot leave their query values.
#include "ringgame/ViewerAddress.h"

#include "fuzz/FuzzData.h"
#include "ranges/Setting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::string> address = ViewerAddress(FuzzData::Text(data, size));
    if (!address) return 0;
    const std::string start = Setting::logDownLoadURL() + "?fileId1=";
    FuzzData::Expect(address->starts_with(start), "the address lost its start");
    const std::string query = address->substr(start.size());
    FuzzData::Expect(query.find_first_of("?#/ \"<>\\") == std::string::npos &&
                         query.find("&") == query.rfind("&") && query.find("&fileId2=") != std::string::npos,
                     "an id escapes its query value");
    return 0;
}
