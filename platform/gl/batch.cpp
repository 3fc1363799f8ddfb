// The unlit quad batch behind sprites, lines, particles and the UI.
#include "platform/gl/batch.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace sdlfe {
namespace {
// Quad gathers corners on the CPU, Upload sends them to the GPU, and DrawUploaded draws them as
// indexed triangles, one call per run of consecutive quads with the same texture. Track hashes the
// same vertices for a damage tracker and leaves each quad's pixel bounds behind, which
// DrawUploaded uses to skip quads outside a clip rectangle. Quads stay until Clear, so one upload
// can serve several draws; quads added after an upload need another before they are drawn.
const char* kVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uMvp * vec4(aPos, 1.0);
}
)";
// Textures and colours are premultiplied.
const char* kFs = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the result within 0 to
// 255, so the cast cannot overflow.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

QuadBatch::~QuadBatch() {
  if (prog_ && ownsProgram_) glDeleteProgram(prog_);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (ibo_) glDeleteBuffers(1, &ibo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool QuadBatch::Init(bool es, std::string* error, const ProgramCache* programs, bool* kept) {
  prog_ = BuildProgram(kVs, kFs, es, error, programs, kept);
  if (!prog_) return false;
  ownsProgram_ = true;
  uMvp_ = glGetUniformLocation(prog_, "uMvp");
  uTex_ = glGetUniformLocation(prog_, "uTex");
  return MakeBuffers();
}

// Needs `other` to be initialised already. ownsProgram_ stays false, so the destructor leaves the
// program to its owner.
bool QuadBatch::InitSharing(const QuadBatch& other) {
  if (!other.prog_) return false;
  prog_ = other.prog_;
  uMvp_ = other.uMvp_;
  uTex_ = other.uTex_;
  return MakeBuffers();
}

bool QuadBatch::MakeBuffers() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The vertex array remembers this index buffer binding, so binding vao_ later brings ibo_ along.
  // It does not remember the GL_ARRAY_BUFFER binding, which is why Upload binds vbo_ again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  // GL_TRUE scales the bytes 0 to 255 back to 0 to 1 for the shader.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, rgba)));
  glBindVertexArray(0);
  return true;
}

void QuadBatch::Clear() {
  verts_.clear();
  runs_.clear();
  // The bounds must go with the quads: Track compares only the counts, and would take old bounds
  // for a new set of equal size.
  bounds_.clear();
  calls_ = 0;
}

void QuadBatch::Quad(GLuint tex, const core::Vec3 c[4], const core::Vec2 uv[4], const core::Vec4& color) {
  if (!tex) return;
  const float a = std::clamp(color.a, 0.0f, 1.0f);
  if (a <= 0) return;
  Vertex v{};
  // Colour is multiplied by alpha here, as the blend expects: red 1 at alpha 0.5 is stored as 128.
  v.rgba[0] = Byte(color.r * a);
  v.rgba[1] = Byte(color.g * a);
  v.rgba[2] = Byte(color.b * a);
  v.rgba[3] = Byte(a);
  for (int i = 0; i < 4; ++i) {
    v.x = c[i].x, v.y = c[i].y, v.z = c[i].z, v.u = uv[i].x, v.v = uv[i].y;
    verts_.push_back(v);
  }
  // Only the last run can grow. Textures A, A, B, A make three runs, since joining the last A to
  // the first would draw it before B and change the blend.
  if (!runs_.empty() && runs_.back().tex == tex) {
    ++runs_.back().quads;
  } else {
    // The four corners are already stored, so the third quad finds 12 / 4 - 1 = 2 as its index.
    runs_.push_back({tex, verts_.size() / 4 - 1, 1});
  }
}

void QuadBatch::Quad(GLuint tex, const core::Vec3 c[4], const core::Vec4& r, const core::Vec4& color) {
  const core::Vec2 uv[4] = {{r.x, r.y}, {r.z, r.y}, {r.z, r.w}, {r.x, r.w}};
  Quad(tex, c, uv, color);
}

// Call with vao_ bound, as the data goes to the index buffer it holds. The pattern is the same for
// any content, so it is rebuilt only to grow, at least doubling: 101 quads after 100 build 200.
void QuadBatch::EnsureIndices(size_t quads) {
  if (quads <= indexQuads_) return;
  indexQuads_ = std::max(quads, indexQuads_ * 2);
  std::vector<uint32_t> idx;
  idx.reserve(indexQuads_ * 6);
  for (uint32_t q = 0; q < indexQuads_; ++q) {
    const uint32_t b = q * 4;
    // Two triangles share the diagonal from corner 0 to corner 2; quad 1 gives 4, 5, 6 and 4, 6,
    // 7.
    idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
}

void QuadBatch::Upload() {
  if (runs_.empty()) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  EnsureIndices(verts_.size() / 4);
  const size_t bytes = verts_.size() * sizeof(Vertex);
  // Orphan the old storage so the driver need not wait for last frame's draws.
  if (bytes > vboBytes_) vboBytes_ = bytes * 2;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vboBytes_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), verts_.data());
  glBindVertexArray(0);
}

void QuadBatch::Track(DamageTracker& damage, const core::Mat4& viewProj, int W, int H, uint64_t pass, size_t to) {
  // A second tracker of the same frame finds the bounds already made.
  const bool fresh = bounds_.size() * 4 != verts_.size();
  if (fresh) bounds_.assign(verts_.size() / 4, PixelRect{});
  for (const Run& r : runs_)
    for (size_t q = r.firstQuad; q < std::min(r.firstQuad + r.quads, to); ++q) {
      const Vertex* v = &verts_[q * 4];
      WordHash h;
      h.Add(pass), h.Add(r.tex);
      // A Vertex is five floats and four bytes, 24 in all without padding, so the hash sees
      // nothing but drawn data.
      h.Bytes(v, 4 * sizeof(Vertex));
      if (fresh) {
        const core::Vec3 c[4] = {{v[0].x, v[0].y, v[0].z}, {v[1].x, v[1].y, v[1].z}, {v[2].x, v[2].y, v[2].z},
                                 {v[3].x, v[3].y, v[3].z}};
        bounds_[q] = ProjectedBounds(viewProj, c, 4, W, H);
      }
      damage.Add(h.value(), bounds_[q]);
    }
}

float QuadBatch::NearestDepth(const core::Mat4& viewProj, size_t to) const {
  // Beyond the far depth of 1, so 2 comes back when there are no quads.
  float nearest = 2;
  for (size_t i = 0; i < std::min(to * 4, verts_.size()); ++i) {
    const Vertex& v = verts_[i];
    const core::Vec4 c = viewProj * core::Vec4(v.x, v.y, v.z, 1.0f);
    // Written as a negation so that a NaN also counts as behind the eye.
    if (!(c.w > 1e-6f)) return -2;
    nearest = std::min(nearest, c.z / c.w);
  }
  return nearest;
}

void QuadBatch::DrawUploaded(const core::Mat4& viewProj, const PixelRect* clip, size_t from, size_t to) {
  if (runs_.empty() || from >= to) return;
  glUseProgram(prog_);
  glUniformMatrix4fv(uMvp_, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // Without bounds for every quad nothing is skipped here, and the caller's scissor alone limits
  // the pixels.
  const bool cull = clip && bounds_.size() * 4 == verts_.size();
  for (const Run& r : runs_) {
    // Quads that miss the rectangle add no pixel there: only the stretch of a run from
    // its first to its last quad that reaches it is drawn, or none of it.
    size_t first = std::max(r.firstQuad, from), last = std::min(r.firstQuad + r.quads, to);
    if (first >= last) continue;
    if (cull) {
      while (first < last && !Overlaps(bounds_[first], *clip)) ++first;
      while (last > first && !Overlaps(bounds_[last - 1], *clip)) --last;
      if (first == last) continue;
    }
    glBindTexture(GL_TEXTURE_2D, r.tex);
    // The offset is in bytes: starting at quad 10 skips 60 indices, or 240 bytes.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((last - first) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * 6 * sizeof(uint32_t)));
    ++calls_;
  }
  glBindVertexArray(0);
}

}  // namespace sdlfe
