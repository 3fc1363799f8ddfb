// The game's state as JSON, for tests, bots and bug reports.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace autoplay {

struct Tappable {
  std::string path;  // from the scene root
  std::string name;
  rt::Rect rect;     // screen pixels, origin top-left
  bool tile = false;
};

// Every live tile (its "Card" faces, projected by the main camera) and every
// active button.
std::vector<Tappable> TappableObjects(rt::Runtime& rt);
// The first of TappableObjects' tiles whose name `match` takes, found without
// projecting all the others.
std::optional<Tappable> FirstTile(rt::Runtime& rt, const std::function<bool(const std::string& name)>& match);
std::string ObjectPath(const rt::Object& o);
// Shared state by group and field, the board's size and grids, the tappables.
// Ad identifiers appear masked (MaskedId).
std::string DumpStateJson(rt::Runtime& rt);
// An account identifier as a dump may show it: all but the last four
// characters as '*', and all of a short one; "" stays "".
std::string MaskedId(const std::string& id);

}  // namespace autoplay
