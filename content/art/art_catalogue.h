// The catalogue of the game's pictures: each by the name its file gets, made on demand.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/assets.h"

namespace art {

struct NamedPicture {
  std::string name;
  std::function<rt::Image()> make;
};

// Words are drawn with `text` (kept by the makers; null draws them without fonts).
std::vector<NamedPicture> Catalogue(rt::TextRasterizer* text);

}  // namespace art
