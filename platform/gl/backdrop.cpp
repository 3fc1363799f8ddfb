// Backdrop: the kept clear colour and backdrop pictures, copied into each changed rectangle.
#include "platform/gl/backdrop.h"

namespace sdlfe {
namespace {
// One triangle over the whole target, on the far plane: the depth a clear to 1 leaves.
const char* kCopyVs = R"(
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";
const char* kCopyFs = R"(
uniform sampler2D uBack;
out vec4 fragColor;
void main() { fragColor = texelFetch(uBack, ivec2(gl_FragCoord.xy), 0); }
)";
}  // namespace

Backdrop::~Backdrop() {
  Release();
  if (prog_) glDeleteProgram(prog_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool Backdrop::Init(bool es, std::string* error, const ProgramCache* programs, bool* kept) {
  prog_ = BuildProgram(kCopyVs, kCopyFs, es, error, programs, kept);
  if (!prog_) return false;
  uBack_ = glGetUniformLocation(prog_, "uBack");
  glGenVertexArrays(1, &vao_);  // a core profile draws nothing without one
  return true;
}

void Backdrop::Release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (tex_) glDeleteTextures(1, &tex_);
  fbo_ = tex_ = 0;
  w_ = h_ = 0;
  damage_.Invalidate();
}

void Backdrop::Update(QuadBatch& world, size_t quads, const core::Mat4& viewProj, const core::Vec4& clear, int W,
                      int H, uint64_t look) {
  if (!fbo_ || W != w_ || H != h_) {
    Release();
    glGenTextures(1, &tex_);
    glBindTexture(GL_TEXTURE_2D, tex_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, W, H);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex_, 0);
    w_ = W, h_ = H;
  }
  damage_.Begin(W, H, look);
  world.Track(damage_, viewProj, W, H, 1, quads);
  const std::vector<PixelRect> rects = damage_.End();
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  if (rects.empty()) return;
  // As the frame draws them, less the depth test: nothing lies behind the backdrop.
  glViewport(0, 0, W, H);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(clear.r, clear.g, clear.b, 1);
  for (const PixelRect& r : rects) {
    glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    glClear(GL_COLOR_BUFFER_BIT);
    world.DrawUploaded(viewProj, &r, 0, quads);
  }
  glDisable(GL_SCISSOR_TEST);
}

void Backdrop::Copy() const {
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glUseProgram(prog_);
  glUniform1i(uBack_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace sdlfe
