// FrameTarget: a framebuffer object with colour and depth renderbuffers, copied out by a blit.
#include "platform/gl/frame_target.h"

namespace sdlfe {

// The frame is drawn into a framebuffer object that Bind keeps between calls and remakes when the
// size changes, and Show copies its colour to the window. In window mode Bind gives framebuffer 0
// and Show does nothing. Bind's result tells the caller whether it may draw over the last frame or
// must draw everything.
FrameTarget::~FrameTarget() { Release(); }

void FrameTarget::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  w_ = h_ = 0;
}

void FrameTarget::UseWindow(bool on) {
  // This also zeroes the size, so the next Bind at a real size returns false in either mode.
  Release();
  window_ = on;
}

bool FrameTarget::Bind(int W, int H) {
  if (window_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool same = W == w_ && H == h_;
    w_ = W, h_ = H;
    return same;
  }
  if (fbo_ && W == w_ && H == h_) {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    return true;
  }
  Release();
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, W, H);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, W, H);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  w_ = W, h_ = H;
  return false;
}

void FrameTarget::Show() const {
  if (window_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles are equal, so pixels are copied one to one; depth is not copied.
  glBlitFramebuffer(0, 0, w_, h_, 0, 0, w_, h_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace sdlfe
