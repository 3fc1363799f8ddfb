// Textured, tinted quads gathered for a pass and drawn with one call per texture run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/gl/damage.h"
#include "platform/gl/gl.h"

namespace sdlfe {

class QuadBatch {
 public:
  QuadBatch() = default;
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  // A program kept in `programs` (may be null) is taken from it; *kept says whether it was.
  bool Init(bool es, std::string* error, const ProgramCache* programs = nullptr, bool* kept = nullptr);
  // Draws with `other`'s program, which outlives this batch: llvmpipe holds about 1 MiB
  // for each linked program, however alike their sources.
  bool InitSharing(const QuadBatch& other);
  void Clear();
  // Corners in order round the quad; uv gives each corner's texture point.
  void Quad(GLuint tex, const core::Vec3 corners[4], const core::Vec2 uv[4], const core::Vec4& color);
  // Axis-aligned uv rectangle (u0, v0, u1, v1) with corner 0 at (u0, v0), 1 at (u1, v0).
  void Quad(GLuint tex, const core::Vec3 corners[4], const core::Vec4& uvRect, const core::Vec4& color);
  // Uploads everything once and draws it in order.
  void Draw(const core::Mat4& viewProj) {
    Upload();
    DrawUploaded(viewProj);
  }
  void Upload();
  // Draws what the last Upload sent, again as often as asked (once per damaged rectangle);
  // with `clip`, only the runs of tracked quads that reach into it; quads from..to only.
  void DrawUploaded(const core::Mat4& viewProj, const PixelRect* clip = nullptr, size_t from = 0,
                    size_t to = SIZE_MAX);
  // Hands the quads before `to` to the tracker, in drawing order; `pass` tells batches apart.
  void Track(DamageTracker& damage, const core::Mat4& viewProj, int W, int H, uint64_t pass, size_t to = SIZE_MAX);
  // The nearest depth (-1 to 1 once projected) of the quads before `to`; -2 when one
  // reaches behind the eye.
  float NearestDepth(const core::Mat4& viewProj, size_t to) const;
  int drawCalls() const { return calls_; }
  size_t quadCount() const { return verts_.size() / 4; }

 private:
  struct Vertex {
    float x, y, z, u, v;
    uint8_t rgba[4];
  };
  struct Run {
    GLuint tex;
    size_t firstQuad, quads;
  };
  void EnsureIndices(size_t quads);
  bool MakeBuffers();
  GLuint prog_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
  bool ownsProgram_ = false;
  GLint uMvp_ = -1, uTex_ = -1;
  size_t indexQuads_ = 0, vboBytes_ = 0;
  std::vector<Vertex> verts_;
  std::vector<Run> runs_;
  std::vector<PixelRect> bounds_;  // of each quad, once tracked
  int calls_ = 0;
};

}  // namespace sdlfe
