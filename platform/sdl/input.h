// Turns SDL events into the runtime's input: one primary pointer from mouse or touch, keys, focus, quit.
#pragma once
#include <SDL_events.h>

#include <cstdint>

#include "engine/runtime/runtime.h"

namespace sdlfe {

class InputMapper {
 public:
  // Window points to drawable pixels (high-DPI screens have more pixels than points).
  void SetScale(float sx, float sy) { sx_ = sx, sy_ = sy; }
  // Drawable size, for touch positions that SDL gives as 0..1.
  void SetSize(int w, int h) { w_ = w, h_ = h; }
  // Feeds one event into `in`; returns true when the window asked to close.
  bool Handle(const SDL_Event& e, rt::InputState& in);

 private:
  void Down(rt::InputState& in, float x, float y);
  void Up(rt::InputState& in, float x, float y);
  float sx_ = 1, sy_ = 1;
  int w_ = 1, h_ = 1;
  // A window that never hears of focus (offscreen) counts as focused; a window
  // is hidden for a moment while it opens.
  bool hasFocus_ = true, shown_ = true;
  bool fingerActive_ = false;
  int64_t finger_ = 0;
};

}  // namespace sdlfe
