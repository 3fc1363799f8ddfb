// The window front end one frame at a time: window, GL context, renderer, fonts, sound, input.
#pragma once
#include <memory>
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/runtime/script.h"
#include "engine/runtime/visible.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/input.h"
#include "platform/gl/renderer.h"
#include "platform/sdl/sound.h"
#include "platform/sdl/window.h"

struct SDL_Window;

namespace sdlfe {

class Frontend {
 public:
  explicit Frontend(rt::Runtime& rt);
  ~Frontend();
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;

  // Opens the window (GLES 3.0, else desktop GL 3.3 core) and fonts,
  // and installs the text rasterizer. False with a one-line reason.
  bool Open(const WindowOptions& opt, std::string* error);
  // Drains the event queue into the runtime's input; false while the window
  // is minimised or hidden (no frame should run then).
  bool PumpEvents();
  // Blocks up to `ms` for the next event (used while hidden, so it is no busy loop);
  // a negative `ms` waits for as long as it takes. True when an event came.
  bool WaitForEvent(int ms);
  // Lets the sound device go while no clip rings (paused, hidden); the first clip or
  // frame that is heard again takes it back. True when it rests, or there is none.
  // Taking it back costs a fraction of a millisecond (SDL's dummy driver); letting go
  // closes it on a thread of its own, as the close waits 50 ms for the device to drain.
  bool RestSound();
  // The same in play, once no clip has rung for `seconds` of game time; it stays away
  // until the next clip, which takes it back in its own frame. True when it rests.
  bool RestSoundAfterSilence(float seconds);
  // Script input, screen size, one Step, its sounds, and the frame drawn (not yet
  // shown). True when it was drawn; see SetSkipUnchanged.
  bool StepAndDraw(float dt);
  // The drawn frame; call after a StepAndDraw that drew, before Present.
  rt::Image ReadPixels() const;
  // Shows the frame just drawn; nothing when the frame was skipped. The sound device is
  // opened after the first one.
  void Present();
  // The program ends once this is gone: the sound device is left to the exit (see Sound).
  void SetExitAfter(bool on) { exitAfter_ = on; }
  // Off (every frame drawn) unless asked: frames that would look like the last one
  // drawn are skipped, and ambient decorations are shown at a lower rate.
  void SetSkipUnchanged(bool on) { skipUnchanged_ = on; }
  // The next frame is drawn whatever changed (a screenshot is due, the window was exposed).
  void RedrawNext() { redraw_ = true; }
  long framesDrawn() const { return drawn_; }

  long framesRun() const { return frames_; }
  bool vsync() const { return vsync_; }
  bool gles() const { return es_; }
  int samples() const { return samples_; }
  // The GL renderer runs on the CPU (llvmpipe and kin): no multisampling then.
  bool softwareRenderer() const { return software_; }
  // The window's own framebuffer keeps the last frame through a swap, so only what
  // changed is drawn into it, with no copy.
  bool framesKeptInWindow() const { return keptInWindow_; }
  int drawableWidth() const { return dw_; }
  int drawableHeight() const { return dh_; }
  SDL_Window* window() const { return window_; }
  Renderer& renderer() { return *renderer_; }
  Fonts& fonts() { return *fonts_; }
  Sound* sound() { return sound_.get(); }  // none before the first frame is shown

 private:
  void UpdateDevice();
  // Makes one of the pictures a later screen wants, in a frame that drew nothing.
  void PrepareAhead();
  void SetIcon(const rt::Image& icon);
  void OpenSound();
  void ToggleFullscreen();  // F11: the desktop's size, and back
  rt::Runtime& rt_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool sdl_ = false, es_ = true, vsync_ = false, offscreen_ = false, software_ = false, keptInWindow_ = false;
  int samples_ = 0;
  int dw_ = 0, dh_ = 0;
  bool hidden_ = false;
  bool soundsHeld_ = false;
  bool restsForSilence_ = false;
  float heardAt_ = 0;  // game time a clip last rang
  bool remember_ = false;  // keep the window's placement for the next start
  bool exitAfter_ = false;
  long frames_ = 0;
  long drawn_ = 0;
  bool clearsMade_ = false;
  bool presentNoted_ = false;
  bool skipUnchanged_ = false, redraw_ = true, drewThis_ = false;
  rt::VisibleDigest shown_;
  float ambientShownAt_ = 0;
  float ambientEvery_ = 0.1f;  // seconds between pictures of ambient motion alone
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<Sound> sound_;
  InputMapper input_;
  rt::ScriptPlayer script_;
};

}  // namespace sdlfe
