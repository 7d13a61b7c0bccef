// Decodes a PNG or JPEG picture that came from outside, and so may be broken or hostile.
#pragma once

#include <string>

#include "platform/Image.h"
#include "platform/Pending.h"

namespace PictureDecoder {

inline constexpr int maxSide = 2048;

// The result has no pixels when the bytes are no such picture, or when it is wider or taller than maxSide.
Pending<Image> Start(std::string bytes);

// The backend's half of Start; the kind and the size of the picture have been checked.
void Decode(std::string bytes, Pending<Image> result);

}  // namespace PictureDecoder
