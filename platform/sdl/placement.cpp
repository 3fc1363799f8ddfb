/*
 * Chooses the window's opening rectangle and carries it from one run to the next through the
 * key-value store. UsableDisplays and RememberedPlacement supply what ChoosePlacement weighs, and
 * NormalPlacement reads the rectangle that RememberPlacement can store. Positions share one
 * desktop coordinate space, so a display's own x and y are part of each sum.
 */
#include "platform/sdl/placement.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace sdlfe {
namespace {
constexpr float kShareOfHeight = 0.9f;
constexpr int kSmallest = 64;

bool Inside(const Placement& p, const Placement& d) {
  return p.x >= d.x && p.y >= d.y && p.x + p.w <= d.x + d.w && p.y + p.h <= d.y + d.h;
}

// Shrinks w x h, keeping its shape, until it fits in the display.
void Fit(const Placement& d, int* w, int* h) {
  const double s = std::min({1.0, d.w / static_cast<double>(*w), d.h / static_cast<double>(*h)});
  *w = std::max(kSmallest, static_cast<int>(std::floor(*w * s)));
  *h = std::max(kSmallest, static_cast<int>(std::floor(*h * s)));
}
}  // namespace

Placement ChoosePlacement(const std::vector<Placement>& usable, const std::optional<Placement>& remembered,
                          int askedW, int askedH, bool asked) {
  // Without a display there is nothing to centre on or fit to, so the asked size is used even when
  // asked is false.
  if (usable.empty()) return {0, 0, askedW, askedH};
  if (!asked && remembered && remembered->w >= kSmallest && remembered->h >= kSmallest)
    for (const Placement& d : usable)
      if (Inside(*remembered, d)) return *remembered;
  const Placement& d = usable.front();
  // On a 1080 high display at y 0, an asked height of 1920 centres at -420, which the max lifts to
  // 0.
  if (asked)  // as asked, even when larger (screenshots of a phone's size); the top-left stays on screen
    return {std::max(d.x, d.x + (d.w - askedW) / 2), std::max(d.y, d.y + (d.h - askedH) / 2), askedW, askedH};
  int h = static_cast<int>(std::lround(d.h * kShareOfHeight));
  // On 1920x1080 at the origin, h is 972 and w is 547, which already fits, so the window opens at
  // 686, 54.
  int w = static_cast<int>(std::lround(h * 9.0 / 16.0));
  Fit(d, &w, &h);
  return {d.x + (d.w - w) / 2, d.y + (d.h - h) / 2, w, h};
}

std::optional<Placement> RememberedPlacement(const rt::KeyValueStore& store) {
  // One missing key drops the whole placement, so a default never mixes with stored values.
  for (const char* k : {"WindowX", "WindowY", "WindowWidth", "WindowHeight"})
    if (!store.HasKey(k)) return std::nullopt;
  return Placement{store.GetInt("WindowX"), store.GetInt("WindowY"), store.GetInt("WindowWidth"),
                   store.GetInt("WindowHeight")};
}

void RememberPlacement(rt::KeyValueStore& store, const Placement& p) {
  store.SetInt("WindowX", p.x);
  store.SetInt("WindowY", p.y);
  store.SetInt("WindowWidth", p.w);
  store.SetInt("WindowHeight", p.h);
}

std::vector<Placement> UsableDisplays() {
  std::vector<Placement> out;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect r;
    // A display that fails the query or reports an empty area is left out, so the list may be
    // shorter than SDL's count, or empty.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) out.push_back({r.x, r.y, r.w, r.h});
  }
  return out;
}

std::optional<Placement> NormalPlacement(SDL_Window* window) {
  const Uint32 flags = SDL_GetWindowFlags(window);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
    return std::nullopt;
  Placement p;
  SDL_GetWindowPosition(window, &p.x, &p.y);
  SDL_GetWindowSize(window, &p.w, &p.h);
  return p;
}

}  // namespace sdlfe
