// Reading the finished frame back and writing it as a PNG.
#pragma once
#include <string>

#include "engine/runtime/assets.h"

namespace sdlfe {

// The bound default framebuffer's pixels, rows top to bottom, alpha opaque.
// Call before the buffers swap. Resolves multisampling when the window has it.
rt::Image ReadFrame(int width, int height);

bool SavePng(const rt::Image& img, const std::string& path, std::string* error);

}  // namespace sdlfe
