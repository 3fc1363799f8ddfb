// The frame kept in a texture of its own, so a frame that changed a little is drawn over the last one.
#pragma once
#include "platform/gl/gl.h"

namespace sdlfe {

// A colour and depth target the size of the window; the window's own back buffer
// holds nothing useful after a swap, this one keeps the last frame. Where a swap
// leaves the window's pixels as they are, the window itself is the target.
class FrameTarget {
 public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds it for drawing; false when it had to be made anew (its pixels are unset).
  bool Bind(int W, int H);
  // Copies the kept frame to the window's framebuffer and leaves that bound.
  void Show() const;
  void Release();
  // Keeps the frame in the window's own framebuffer: no target of its own, no copy.
  void UseWindow(bool on);

 private:
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  int w_ = 0, h_ = 0;
  bool window_ = false;
};

}  // namespace sdlfe
