// Ever smaller copies of a picture. A software renderer takes many times as long to make them itself.
#pragma once

#include <vector>

#include "host/assets/pixels.h"

namespace host {

/// The premultiplied picture itself, then each half the size of the last, down to one pixel.
std::vector<Pixels> MakeMipmaps(Pixels picture);

}  // namespace host
