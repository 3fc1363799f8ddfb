// The web page front end: WebGL 2 on the page's canvas, touch, mouse and keys, Web Audio, the animation frame.
#pragma once
#include <memory>
#include <string>

#include "platform/gl/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/visible.h"
#include "platform/web/canvas_text.h"
#include "platform/web/web_sound.h"

namespace webfe {

class PageFrontend {
 public:
  explicit PageFrontend(rt::Runtime& rt);
  ~PageFrontend();
  PageFrontend(const PageFrontend&) = delete;
  PageFrontend& operator=(const PageFrontend&) = delete;

  // Takes the canvas (CSS selector) and installs the text rasterizer; false with a reason.
  bool Open(const std::string& canvas, std::string* error);
  // Runs one frame on every animation frame from now on; returns at once.
  void Start();
  // Repeatable runs (tests, screenshots): a fixed frame time, and a last frame
  // after which the page keeps showing what it drew.
  void SetFixedStep(float dt) { fixedDt_ = dt; }
  void SetMaxFrames(long n) { maxFrames_ = n; }
  // Device pixels per CSS pixel, as last seen.
  double pixelRatio() const { return ratio_; }
  long framesRun() const { return frames_; }
  long framesDrawn() const { return drawn_; }
  int soundsPlaying() const { return sound_.Playing(); }

 private:
  static int OnFrame(double now, void* self);
  void Frame(double now);
  void UpdateSize();
  void Down(float cssX, float cssY);
  void Up(float cssX, float cssY);
  void Move(float cssX, float cssY);
  void SetHidden(bool hidden);
  friend struct PageEvents;

  rt::Runtime& rt_;
  std::string canvas_;
  int context_ = 0;
  int width_ = 0, height_ = 0;
  double ratio_ = 1;
  double last_ = -1;
  bool hidden_ = false, running_ = false;
  bool soundsHeld_ = false;  // the game held its sounds in the last frame
  bool fingerActive_ = false, mouseDown_ = false;
  long finger_ = 0;
  long frames_ = 0, drawn_ = 0;
  bool redraw_ = true;
  rt::VisibleDigest shown_;
  float ambientShownAt_ = 0;
  float fixedDt_ = 0;
  long maxFrames_ = -1;
  CanvasText text_;
  std::unique_ptr<sdlfe::Renderer> renderer_;
  WebSound sound_;
};

}  // namespace webfe
