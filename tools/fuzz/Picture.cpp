// PictureDecoder::Start on a downloaded picture: its own look at the header lets nothing through that
// decodes larger than it allows.
#include "fuzz/FuzzData.h"
#include "platform/PictureDecoder.h"
#include "platform/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool isSetUp = (FuzzData::Restart(), true);
    (void)isSetUp;
    const Pending<Image> pending = PictureDecoder::Start(std::string(FuzzData::Text(data, size)));
    Headless::AwaitWork();
    const std::optional<Image> image = pending.Take();
    FuzzData::Expect(image.has_value(), "no result after the work has ended");
    if (image->rgba.empty()) return 0;
    FuzzData::Expect(image->width > 0 && image->width <= PictureDecoder::maxSide && image->height > 0 &&
                         image->height <= PictureDecoder::maxSide,
                     "a picture larger than allowed was decoded");
    FuzzData::Expect(image->rgba.size() == std::size_t{4} * image->width * image->height,
                     "the pixels do not fill the picture");
    return 0;
}
