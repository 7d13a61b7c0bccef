// ParseJson, which every reply and every saved file goes through: what it accepts can be written and read
// again.
#include "base/Json.h"

#include "fuzz/FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = FuzzData::Text(data, size);
    FindJsonPunctuation(text, 0);
    if (const std::optional<Json> value = ParseJson(text)) {
        FuzzData::Expect(ParseJson(WriteJson(*value)).has_value(), "what was read cannot be read again");
    }
    return 0;
}
