// The clear colour and the pictures behind everything, kept drawn in a texture of their own.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gl/batch.h"
#include "platform/gl/damage.h"
#include "platform/gl/gl.h"

namespace sdlfe {

// A changed rectangle of a kept frame starts as the clear colour with the backdrop
// (a garden, a sky) blended over it. Drawn anew there each frame, that is a clear and
// a picture filtered and blended per pixel; copied from here, it is one fetch. Only
// the backdrop's own changes are drawn again here, tracked like the frame's.
class Backdrop {
 public:
  Backdrop() = default;
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // A program kept in `programs` (may be null) is taken from it; *kept says whether it was.
  bool Init(bool es, std::string* error, const ProgramCache* programs = nullptr, bool* kept = nullptr);
  // Brings the kept backdrop up to the first `quads` quads of `world` (uploaded),
  // over `clear`, for a W x H target; `look` as the frame's tracker takes it. Leaves
  // its own framebuffer bound: the caller binds its target again.
  void Update(QuadBatch& world, size_t quads, const core::Mat4& viewProj, const core::Vec4& clear, int W, int H,
              uint64_t look);
  // Copies it into the current target where the scissor lets it, with the far depth,
  // in place of a clear and the backdrop's own draws.
  void Copy() const;
  // Drawn whole at its next update (a lost frame, another window size).
  void Invalidate() { damage_.Invalidate(); }
  void Release();

 private:
  GLuint prog_ = 0, vao_ = 0, fbo_ = 0, tex_ = 0;
  GLint uBack_ = -1;
  int w_ = 0, h_ = 0;
  DamageTracker damage_;
};

}  // namespace sdlfe
