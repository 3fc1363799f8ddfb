// Frame read-back (GL rows run bottom-up) and PNG output through libpng.
#include "platform/sdl/screenshot.h"

#include "platform/gl/gl.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace sdlfe {

rt::Image ReadFrame(int w, int h) {
  if (w <= 0 || h <= 0) return {};
  rt::Image img{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  GLuint fbo = 0, rb = 0;
  if (samples > 0) {
    // A multisampled framebuffer cannot be read directly: resolve it first.
    // The resolve target must match the window's format, alpha or not.
    GLint alpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    glRenderbufferStorage(GL_RENDERBUFFER, alpha > 0 ? GL_RGBA8 : GL_RGB8, w, h);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  }
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  std::vector<uint8_t> raw(img.rgba.size());
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  if (fbo) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &rb);
  }
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) std::copy_n(&raw[(h - 1 - y) * row], row, &img.rgba[y * row]);
  for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
  return img;
}

bool SavePng(const rt::Image& img, const std::string& path, std::string* error) {
  if (img.empty()) {
    *error = "nothing to save";
    return false;
  }
  // Our own FILE, so a failed flush or close (a full disk) is not lost.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    *error = std::strerror(errno);
    return false;
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(img.width);
  png.height = static_cast<png_uint_32>(img.height);
  png.format = PNG_FORMAT_RGBA;
  errno = 0;
  bool ok = png_image_write_to_stdio(&png, f, 0, img.rgba.data(), img.width * 4, nullptr) != 0;
  // libpng says only "Write Error" when the file refuses the bytes; the system says why.
  if (!ok) *error = std::ferror(f) && errno != 0 ? std::strerror(errno) : png.message;
  png_image_free(&png);
  const bool flushed = std::fflush(f) == 0 && !std::ferror(f);
  const int flushErrno = errno;
  const bool closed = std::fclose(f) == 0;
  if (ok && (!flushed || !closed)) {
    ok = false;
    *error = std::strerror(flushed ? errno : flushErrno);
  }
  return ok;
}

}  // namespace sdlfe
