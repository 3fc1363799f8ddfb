// Mouse, touch and keyboard mapping onto the primary pointer, the keys, Escape and the window's focus.
#include "platform/sdl/input.h"

#include <SDL_keyboard.h>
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
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: hasFocus_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: hasFocus_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: shown_ = false; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: shown_ = true; break;
        default: break;
      }
      if (in.focused && !(hasFocus_ && shown_)) in.focusLost = true;
      in.focused = hasFocus_ && shown_;
      return e.window.event == SDL_WINDOWEVENT_CLOSE;
    case SDL_KEYDOWN: {
      if (e.key.repeat) return false;
      const SDL_Keycode sym = e.key.keysym.sym;
      if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) in.escapeDown = true;
      // The keypad's Enter taps as Return does.
      const char* name = sym == SDLK_KP_ENTER ? "Return" : sym == SDLK_AC_BACK ? "Escape" : SDL_GetKeyName(sym);
      if (name && *name) in.keysDown.push_back({name, (e.key.keysym.mod & KMOD_CTRL) != 0});
      return false;
    }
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
      in.pointerMoved = true;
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
