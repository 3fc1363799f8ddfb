// Every scene and named resource of the game, built in code.
#pragma once
#include <string>

#include "engine/runtime/runtime.h"

namespace content {

struct Options {
  // Start straight on the play screen with this board ("easy", "hard", "R-1".."R-16"), or empty.
  std::string board;
  // No house promotions: every ad load fails with a clear message.
  bool noAds = false;
  // Where settings files live (ad identifiers); empty: the default data directory.
  std::string dataDir;
};

// Registers scenes, prefabs, sprites, clips and materials.
void RegisterAll(rt::Runtime& rt, const Options& opt = {});
// The scene the game opens with.
std::string FirstScene(rt::Runtime& rt, const Options& opt = {});
// The window's title in the language the screens will have.
std::string WindowTitle(const rt::Runtime& rt);

}  // namespace content
