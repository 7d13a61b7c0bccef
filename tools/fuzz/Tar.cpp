// Tar::Read, which unpacks a downloaded asset bundle: every file lies inside the archive.
#include "base/Tar.h"

#include "fuzz/FuzzData.h"

// An archive that is refused passes. For an accepted one each file's bytes must be a view into the
// input, not a copy; an empty file may sit right at its end.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view archive = FuzzData::Text(data, size);
    const auto files = Tar::Read(archive);
    if (!files) return 0;
    for (const Tar::File& file : *files) {
        FuzzData::Expect(file.bytes.data() >= archive.data() &&
                             file.bytes.data() + file.bytes.size() <= archive.data() + archive.size(),
                         "a file points out of the archive");
        FuzzData::Expect(file.name.find('/') == std::string::npos, "a name keeps its folder");
    }
    return 0;
}
