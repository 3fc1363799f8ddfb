// PNG files from RGBA8 images, with zlib when it is there and stored deflate blocks when not.
#pragma once
#include <string>

#include "platform/runtime/assets.h"

namespace artfile {

// Writes the image as an 8-bit RGBA PNG; false when the file cannot be written.
bool WritePng(const std::string& path, const rt::Image& img);

}  // namespace artfile
