// Mouse, touch and keyboard mapping onto the primary pointer and Escape.
#include "platform/sdl/input.h"

#include <SDL_touch.h>

namespace sdlfe {

void InputMapper::Down(rt::InputState& in, float x, float y) {
  in.pointerDown = true;
  in.pointerHeld = true;
  in.pointerPosition = {x, y};
}

void InputMapper::Up(rt::InputState& in, float x, float y) {
  if (!in.pointerHeld && !in.pointerDown) return;
  in.pointerHeld = false;
  in.pointerUp = true;
  in.pointerPosition = {x, y};
}

bool InputMapper::Handle(const SDL_Event& e, rt::InputState& in) {
  switch (e.type) {
    case SDL_QUIT:
      return true;
    case SDL_WINDOWEVENT:
      return e.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN:
      if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) in.escapeDown = true;
      return false;
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive twice, as fingers and as a pretend mouse; keep the fingers.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      Down(in, e.button.x * sx_, e.button.y * sy_);
      return false;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      Up(in, e.button.x * sx_, e.button.y * sy_);
      return false;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
      in.pointerPosition = {e.motion.x * sx_, e.motion.y * sy_};
      return false;
    case SDL_FINGERDOWN:
      // With multi-touch off a second finger is ignored until the first lifts;
      // with it on, the newest finger becomes the pointer.
      if (fingerActive_ && !in.multiTouchEnabled) return false;
      fingerActive_ = true;
      finger_ = e.tfinger.fingerId;
      Down(in, e.tfinger.x * w_, e.tfinger.y * h_);
      return false;
    case SDL_FINGERMOTION:
      if (fingerActive_ && e.tfinger.fingerId == finger_) in.pointerPosition = {e.tfinger.x * w_, e.tfinger.y * h_};
      return false;
    case SDL_FINGERUP:
      if (!fingerActive_ || e.tfinger.fingerId != finger_) return false;
      fingerActive_ = false;
      Up(in, e.tfinger.x * w_, e.tfinger.y * h_);
      return false;
    default:
      return false;
  }
}

}  // namespace sdlfe
