// Where the window opens: 9:16 at most 90% of the usable screen, or where the player left it.
#pragma once
#include <optional>
#include <vector>

#include "engine/runtime/store.h"

struct SDL_Window;

namespace sdlfe {

struct Placement {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Placement&) const = default;
};

// `usable`: each display's usable area (without panels and docks), the first the primary.
// An asked size (--size) wins and is centred on the primary display. Else the remembered
// placement, when it lies wholly on one display; else 9:16, 90% of the primary display's
// height (narrower when the display is), centred.
Placement ChoosePlacement(const std::vector<Placement>& usable, const std::optional<Placement>& remembered,
                          int askedW, int askedH, bool asked);

// The placement kept in the store, if a whole one is there.
std::optional<Placement> RememberedPlacement(const rt::KeyValueStore& store);
void RememberPlacement(rt::KeyValueStore& store, const Placement& p);

// The usable areas of every display SDL sees.
std::vector<Placement> UsableDisplays();
// The window's outer placement now, or nothing while it is fullscreen or maximised
// (then the next start keeps what was remembered before).
std::optional<Placement> NormalPlacement(SDL_Window* window);

}  // namespace sdlfe
