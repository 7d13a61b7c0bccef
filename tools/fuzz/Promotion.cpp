// Promotion::Read, on a reply of the promotion server.
#include "screens/title/Promotion.h"

#include "fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Promotion::Read(FuzzData::Text(data, size));
    return 0;
}
