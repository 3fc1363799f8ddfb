// Frame orchestration and the instanced, lit mesh pass.
#include "platform/gl/renderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/runtime/camera.h"
#include "platform/gl/meshes.h"

namespace sdlfe {
namespace {
// A key light from above the viewer's left shoulder plus sky/ground ambient,
// so tops, front faces and sides of a tile read as different planes. Lit per
// vertex: the faces are flat or gently rounded, and a CPU renderer pays for
// every instruction of the fragment shader on every pixel of every tile.
const char* kMeshVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 iM0;
layout(location = 4) in vec4 iM1;
layout(location = 5) in vec4 iM2;
layout(location = 6) in vec4 iM3;
layout(location = 7) in vec3 iN0;
layout(location = 8) in vec3 iN1;
layout(location = 9) in vec3 iN2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUV;
uniform mat4 uViewProj;
uniform vec3 uLight;
out vec2 vUV;
out vec4 vColor;
void main() {
  vec3 n = normalize(mat3(iN0, iN1, iN2) * aNormal);
  float key = max(dot(n, uLight), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  float light = 0.30 + 0.25 * sky + 0.55 * key;
  vUV = mix(iUV.xy, iUV.zw, aUV);
  vColor = vec4(iColor.rgb * light, iColor.a);
  gl_Position = uViewProj * (mat4(iM0, iM1, iM2, iM3) * vec4(aPos, 1.0));
}
)";
// The vertex colour arrives with its rgb already scaled by alpha, in AddMesh, so a premultiplied
// texel times it is still premultiplied, as the blend function in DrawPasses expects.
const char* kMeshFs = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = texture(uTex, vUV) * vColor; }
)";
// Meshes without a picture of their own (the tiles' bodies) skip the texture fetch.
const char* kPlainMeshFs = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The order must follow the numeric values of rt::MeshKind: Init fills meshes_ in this order,
// while AddMesh indexes it with the enum value cast to int.
constexpr rt::MeshKind kKinds[5] = {rt::MeshKind::Box, rt::MeshKind::TileBody, rt::MeshKind::Quad,
                                    rt::MeshKind::Sphere, rt::MeshKind::Cylinder};
}  // namespace

// Known layers get even ranks, from Background at 0 to Overlay at 12, which leaves odd ranks free
// for a name that is not in the list.
int SortingLayerRank(const std::string& layer) {
  static const char* kOrder[] = {"Background", "Ground", "Default", "Board", "Foreground", "Effects", "Overlay"};
  for (int i = 0; i < static_cast<int>(std::size(kOrder)); ++i)
    if (layer == kOrder[i]) return i * 2;
  return 5;  // between "Default" and "Board"
}

// The GL context must still be current here. Init can return before the buffer and the programs
// are made, hence the tests for zero.
Renderer::~Renderer() {
  for (auto& m : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  if (instanceVbo_) glDeleteBuffers(1, &instanceVbo_);
  for (const MeshProgram& p : meshProgs_)
    if (p.prog) glDeleteProgram(p.prog);
}

// On failure this returns false at the first step that fails. The order of the tests matters: ui_
// shares what world_ has set up, so world_ must come first. Each slot of kept belongs to one
// program, and the count of true slots becomes programsKept_.
bool Renderer::Init(bool es, std::string* error, const ProgramCache* programs) {
  bool kept[4] = {};
  if (!world_.Init(es, error, programs, &kept[0]) || !ui_.InitSharing(world_) ||
      !back_.Init(es, error, programs, &kept[1]))
    return false;
  for (int i = 0; i < 2; ++i) {
    MeshProgram& p = meshProgs_[i];
    // Index 0 is the plain program and index 1 the textured one; DrawMeshes picks by whether the
    // run has a texture. The plain shader has no uTex, so its location is -1 and DrawMeshes skips
    // it.
    p.prog = BuildProgram(kMeshVs, i == 0 ? kPlainMeshFs : kMeshFs, es, error, programs, &kept[2 + i]);
    if (!p.prog) return false;
    p.uViewProj = glGetUniformLocation(p.prog, "uViewProj");
    p.uTex = glGetUniformLocation(p.prog, "uTex");
    p.uLight = glGetUniformLocation(p.prog, "uLight");
  }
  glGenBuffers(1, &instanceVbo_);
  for (int k = 0; k < 5; ++k) {
    const MeshData d = MakeMesh(kKinds[k]);
    GpuMesh& g = meshes_[k];
    g.indices = static_cast<GLsizei>(d.indices.size());
    g.closed = MeshIsClosed(kKinds[k]);
    core::Vec3 lo(1e30f), hi(-1e30f);
    for (const MeshVertex& v : d.vertices) {
      lo = glm::min(lo, v.pos), hi = glm::max(hi, v.pos);
    }
    // The bits of c choose the low or high side on x, y and z: c = 5 is binary 101, giving hi.x,
    // lo.y, hi.z. These eight corners stand for the mesh when its screen bounds and depth are
    // worked out.
    for (int c = 0; c < 8; ++c) g.corners[c] = {c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z};
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.vertices.size() * sizeof(MeshVertex)), d.vertices.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this element buffer binding, so it must be made while g.vao is
    // bound; DrawMeshes then binds only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * 4), d.indices.data(),
                 GL_STATIC_DRAW);
    const GLsizei st = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offsetof(MeshVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
    // These attributes advance once per instance instead of once per vertex. Their pointers are
    // left unset here because they depend on where a run starts in the instance buffer, so
    // DrawMeshes sets them before each draw.
    for (GLuint a = 3; a <= 11; ++a) {
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
  }
  glBindVertexArray(0);
  textures_.Init();
  programsKept_ = static_cast<int>(std::count(std::begin(kept), std::end(kept), true));
  return true;
}

// Turns one mesh renderer into an Instance and files it under its group. Only the first material
// counts; without one the mesh is opaque white.
void Renderer::AddMesh(const rt::MeshRenderer& m) {
  const rt::Material* mat = m.sharedMaterials.empty() ? nullptr : m.sharedMaterials.front().get();
  const core::Vec4 color = mat ? mat->color : core::Vec4(1);
  if (color.a <= 0) return;
  // No picture (texture 0 in its group): drawn by the plain program.
  const TexRegion tex = mat && mat->texture ? textures_.Get(mat->texture, &fonts_) : TexRegion{};
  const core::Mat4 model = glm::scale(glm::translate(m.gameObject()->localToWorld(), m.offset), m.size);
  const glm::mat3 upper(model);
  // A tile sunk to zero scale has no inverse; its normals no longer matter.
  const glm::mat3 nrm = std::fabs(glm::determinant(upper)) > 1e-12f ? glm::transpose(glm::inverse(upper)) : upper;
  Instance in;
  std::memcpy(in.model, glm::value_ptr(model), sizeof in.model);
  std::memcpy(in.normal, glm::value_ptr(nrm), sizeof in.normal);
  // Alpha above 1 is cut to 1, so such a mesh still counts as opaque. The colour is premultiplied:
  // (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25, 0, 0.5).
  const float a = std::min(color.a, 1.0f);
  const float c[4] = {color.r * a, color.g * a, color.b * a, a};
  std::memcpy(in.color, c, sizeof c);
  std::memcpy(in.uv, glm::value_ptr(tex.uv), sizeof in.uv);
  int kind = static_cast<int>(m.mesh);
  // An unknown kind is drawn as a box, which keeps the index inside the five entries of meshes_.
  if (kind < 0 || kind > 4) kind = 0;
  // Instances with equal transparency, mesh and texture share a list, so that one instanced call
  // can draw them together.
  groups_[{a < 1.0f, kind, tex.tex}].push_back(in);
}

// Meshes go straight into groups_, with no sorting by distance. Sprites, live particle systems and
// lines of two or more points become items_, which Draw sorts before emitting; seq records the
// walk order as the last tie-breaker.
void Renderer::Gather(const rt::Runtime& rt, const core::Mat4& view) {
  long seq = 0;
  rt.ForEachObject(
      [&](rt::Object& o) {
        for (const auto& c : o.components()) {
          if (!c->enabled) continue;
          const rt::Component* comp = c.get();
          if (auto* m = dynamic_cast<const rt::MeshRenderer*>(comp)) {
            AddMesh(*m);
            continue;
          }
          // Lines keep these defaults, while sprites and particle systems replace them with their
          // own layer and order.
          int layer = SortingLayerRank("Default"), order = 0;
          if (auto* s = dynamic_cast<const rt::SpriteRenderer*>(comp)) {
            if (!s->sprite) continue;
            layer = SortingLayerRank(s->sortingLayer), order = s->sortingOrder;
          } else if (auto* p = dynamic_cast<const rt::ParticleSystem*>(comp)) {
            if (!p->alive()) continue;
            layer = SortingLayerRank(p->sortingLayer), order = p->sortingOrder;
          } else if (auto* l = dynamic_cast<const rt::LineRenderer*>(comp)) {
            if (l->positions.size() < 2) continue;
          } else {
            continue;
          }
          // Depth is the view-space z of the object's position, not of its nearest vertex, so a
          // large sprite sorts by its origin.
          const float depth = (view * core::Vec4(o.position(), 1.0f)).z;
          items_.push_back({layer, order, depth, seq++, comp});
        }
      },
      false);
}

// Draws the runs of one transparency from the instance buffer, which Draw must have filled first.
// Uniforms are set on both programs up front, so changing program between runs needs only
// glUseProgram.
void Renderer::DrawMeshes(const core::Mat4& viewProj, bool transparent, const std::vector<MeshRun>& runs) {
  const core::Vec3 light = glm::normalize(core::Vec3(-0.35f, 1.0f, -0.55f));
  for (const MeshProgram& p : meshProgs_) {
    glUseProgram(p.prog);
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    if (p.uTex >= 0) glUniform1i(p.uTex, 0);
    glUniform3f(p.uLight, light.x, light.y, light.z);
  }
  glActiveTexture(GL_TEXTURE0);
  // Zero matches no program, so the first run drawn always binds its own, whichever the loop above
  // left in use.
  GLuint current = 0;
  glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
  for (const MeshRun& run : runs) {
    const GroupKey& key = run.key;
    if (std::get<0>(key) != transparent) continue;
    const size_t offset = run.first * sizeof(Instance);
    const GpuMesh& g = meshes_[std::get<1>(key)];
    glBindVertexArray(g.vao);
    // No base instance in GLES 3.0: point the per-instance attributes at this group.
    const GLsizei st = sizeof(Instance);
    // A matrix goes in as four columns of 16 bytes. The offsets use no offsetof, so model must
    // stay the first member of Instance.
    for (int i = 0; i < 4; ++i)
      glVertexAttribPointer(3 + i, 4, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offset + 16 * i));
    for (int i = 0; i < 3; ++i)
      glVertexAttribPointer(7 + i, 3, GL_FLOAT, GL_FALSE, st,
                            reinterpret_cast<void*>(offset + offsetof(Instance, normal) + 12 * i));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offset + offsetof(Instance, color)));
    glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, st, reinterpret_cast<void*>(offset + offsetof(Instance, uv)));
    // A quad is open and can be seen from behind, so only closed meshes have their back faces
    // culled.
    if (g.closed) glEnable(GL_CULL_FACE);
    else glDisable(GL_CULL_FACE);
    const GLuint tex = std::get<2>(key);
    const GLuint prog = meshProgs_[tex ? 1 : 0].prog;
    if (prog != current) glUseProgram(prog), current = prog;
    if (tex) glBindTexture(GL_TEXTURE_2D, tex);
    glDrawElementsInstanced(GL_TRIANGLES, g.indices, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(run.count));
    ++stats_.drawCalls;
  }
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

// Both invalidations come with every call, so nothing remembered from before the switch is relied
// on by the next frame.
void Renderer::SetKeptFrames(bool on, bool inWindow) {
  kept_ = on;
  damage_.Invalidate();
  back_.Invalidate();
  target_.UseWindow(on && inWindow);
}

void Renderer::PrepareClears(int W, int H) {
  if (!kept_ || W <= 0 || H <= 0) return;
  // Into what the frames draw into, as a redraw of a changed rectangle clears it. The
  // kept frame's pixel is put back by a second clear in its own colour; depth is
  // cleared by every redraw before use.
  if (!target_.Bind(W, H)) damage_.Invalidate();
  uint8_t px[4] = {0, 0, 0, 255};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The pixel must be read before the first clear overwrites it. In an 8-bit target a byte v
  // written back as v / 255 rounds to v again, so the kept frame looks the same.
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 1, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glClearColor(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

// Opaque groups are walked before transparent ones, in the order they are drawn. The bounds are
// pushed in list order, so bounds_[key][k] belongs to groups_[key][k]; Draw relies on that
// pairing.
void Renderer::TrackMeshes(const core::Mat4& viewProj, int W, int H) {
  for (const bool transparent : {false, true})
    for (const auto& [key, list] : groups_) {
      if (std::get<0>(key) != transparent) continue;
      const GpuMesh& g = meshes_[std::get<1>(key)];
      std::vector<PixelRect>& bounds = bounds_[key];
      for (const Instance& in : list) {
        // The hash covers the group key and the instance's bytes, so a new matrix, colour, texture
        // or picture rectangle gives a new value even where the bounds stay the same.
        WordHash h;
        h.Add(transparent), h.Add(std::get<1>(key)), h.Add(std::get<2>(key));
        h.Bytes(&in, sizeof in);
        bounds.push_back(ProjectedBounds(viewProj * glm::make_mat4(in.model), g.corners, 8, W, H));
        damage_.Add(h.value(), bounds.back());
      }
    }
}

// The backdrop stands for the clear and its own quads only when the order of the draws
// does not matter: no mesh is blended (the backdrop would be blended over it), and no
// mesh reaches behind it (the backdrop would hide it).
bool Renderer::BackdropBehindMeshes(const core::Mat4& viewProj, size_t backQuads) const {
  const float back = world_.NearestDepth(viewProj, backQuads);
  if (back < -1) return false;
  // Starts at the near plane, so with no meshes any backdrop beyond it passes. If the farthest
  // corner is at 0.90 and the backdrop at 0.95 the answer is true; at equal depths it is false.
  float farthest = -1;
  for (const auto& [key, list] : groups_) {
    if (std::get<0>(key)) return false;
    const GpuMesh& g = meshes_[std::get<1>(key)];
    for (const Instance& in : list) {
      const core::Mat4 mvp = viewProj * glm::make_mat4(in.model);
      for (const core::Vec3& corner : g.corners) {
        const core::Vec4 c = mvp * core::Vec4(corner, 1.0f);
        // A corner at or behind the eye has no usable projected depth, so the backdrop is refused.
        if (!(c.w > 1e-6f)) return false;
        farthest = std::max(farthest, c.z / c.w);
      }
    }
  }
  return farthest < back;
}

// Draws one rectangle: backdrop or clear, opaque meshes, blended meshes, world quads, then the UI.
// Called once per rectangle, it must set its own depth and blend state, since the previous call
// leaves depth writes off.
void Renderer::DrawPasses(const core::Mat4& viewProj, bool world, const std::vector<MeshRun>& runs, const PixelRect* clip,
                          int W, int H, size_t backQuads) {
  if (backQuads) {
    back_.Copy();
    ++stats_.drawCalls;
  } else {
    // glClear obeys the depth mask, so with writes still off the old depth would survive and hide
    // new meshes.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (world) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    DrawMeshes(viewProj, false, runs);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended meshes and the quads after them are tested against the opaque depth but write none,
    // so they cannot hide one another; their draw order decides.
    glDepthMask(GL_FALSE);
    DrawMeshes(viewProj, true, runs);
    // Faces lie on their tile's top: pull them forward so they win the depth test.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    world_.DrawUploaded(viewProj, clip, backQuads);
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
  // The UI is drawn even when there is no camera.
  DrawUI(W, H, clip);
}

// Returns false only when frames are kept, nothing changed and show is false; then nothing is
// drawn. The lists must be complete before damage is tracked, and the damage known before
// instances are uploaded, as the rectangles decide which are.
bool Renderer::Draw(const rt::Runtime& rt, int W, int H, bool show) {
  ++frame_;
  stats_ = {};
  textures_.DropRetired();
  textures_.SetWindow(W, H);
  groups_.clear();
  bounds_.clear();
  items_.clear();
  world_.Clear();
  ui_.Clear();
  const rt::Camera* cam = rt.mainCamera();
  const core::Vec4 clear = cam ? cam->clearColor : core::Vec4(0, 0, 0, 1);
  // A zero height would divide by zero in the aspect ratio below.
  const bool world = cam && W > 0 && H > 0;
  core::Mat4 viewProj(1.0f);
  size_t backQuads = 0;  // drawn by the leading backdrop items
  if (world) {
    const core::Mat4 view = cam->ViewMatrix();
    viewProj = cam->ProjectionMatrix(static_cast<float>(W) / H) * view;
    Gather(rt, view);
    // Far first; ties keep hierarchy order so equal sprites never flicker.
    std::stable_sort(items_.begin(), items_.end(), [](const WorldItem& a, const WorldItem& b) {
      if (a.layer != b.layer) return a.layer < b.layer;
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.seq < b.seq;
    });
    emitViewProj_ = viewProj, emitW_ = W, emitH_ = H;
    const int backdrop = SortingLayerRank("Background");
    for (const auto& it : items_) {
      EmitItem(it, *cam);
      // Background has the lowest rank, so its items come first after the sort and the quad count
      // after the last of them is the length of the leading stretch: items of 4 and 6 quads give
      // 10.
      if (it.layer == backdrop) backQuads = world_.quadCount();
    }
  }
  EmitUI(rt, W, H);
  textures_.GiveBackFreed();

  // What to draw: everything, or with kept frames the rectangles that changed.
  std::vector<PixelRect> rects{{0, 0, W, H}};
  // Hashes what affects the whole picture: window size, clear colour, whether a world is drawn,
  // and the camera. The damage tracker and the kept backdrop both receive it.
  WordHash look;
  look.Add(W), look.Add(H), look.Add(clear), look.Add(world), look.Add(viewProj);
  if (kept_) {
    damage_.Begin(W, H, look.value());
    TrackMeshes(viewProj, W, H);
    world_.Track(damage_, viewProj, W, H, 1);
    ui_.Track(damage_, UIProjection(W, H), W, H, 2);
    if (!target_.Bind(W, H)) damage_.Invalidate();
    rects = damage_.End();
    // With show set and no rectangles the code goes on: the loop draws nothing and the kept frame
    // is shown again. Text eviction runs on either way out.
    if (rects.empty() && !show) {
      text_.Evict(frame_);
      return false;
    }
  }

  // Each rectangle draws only the instances that reach into it, in their order: the
  // others add no pixel there, yet each would cost all its vertices once per rectangle.
  std::vector<std::vector<MeshRun>> runs(rects.size());
  if (world) {
    std::vector<Instance> all;
    for (size_t i = 0; i < rects.size(); ++i)
      for (const auto& [key, list] : groups_) {
        // bounds_ is filled only for kept frames. Otherwise the lookup finds nothing and every
        // instance goes into the single full rectangle.
        const auto b = bounds_.find(key);
        const size_t first = all.size();
        for (size_t k = 0; k < list.size(); ++k)
          if (b == bounds_.end() || Overlaps(b->second[k], rects[i])) all.push_back(list[k]);
        // An instance reaching into two rectangles is copied twice. Groups giving 3 and 2
        // instances make runs starting at 0 and 3.
        if (all.size() > first) runs[i].push_back({key, first, all.size() - first});
      }
    for (const auto& [key, list] : groups_) stats_.meshInstances += static_cast<int>(list.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    const size_t bytes = all.size() * sizeof(Instance);
    // The buffer grows to twice the need and never shrinks: 1000 bytes against 800 held makes it
    // 2000. Passing null then asks for fresh storage, so the driver need not wait for draws still
    // reading the old contents.
    if (bytes > instanceBytes_) instanceBytes_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), all.data());
    world_.Upload();
  }
  ui_.Upload();
  // Only a kept frame is drawn over its last self, so only there does a kept backdrop pay.
  if (!kept_ || !backQuads) back_.Release(), backQuads = 0;
  if (backQuads && !BackdropBehindMeshes(viewProj, backQuads)) backQuads = 0;
  if (backQuads) {
    back_.Update(world_, backQuads, viewProj, clear, W, H, look.value());
    target_.Bind(W, H);
  }
  // The viewport stays the whole window even for a small rectangle; the scissor does the limiting,
  // so everything projects to the same pixels as in a full redraw.
  glViewport(0, 0, W, H);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glFrontFace(GL_CCW);
  glCullFace(GL_BACK);
  const bool whole = rects.size() == 1 && rects[0] == PixelRect{0, 0, W, H};
  for (size_t i = 0; i < rects.size(); ++i) {
    const PixelRect& r = rects[i];
    if (!whole) {
      glEnable(GL_SCISSOR_TEST);
      // The far edges are exclusive: x0 = 10 and x1 = 30 give a width of 20.
      glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    }
    DrawPasses(viewProj, world, runs[i], whole ? nullptr : &r, W, H, backQuads);
    stats_.redrawnPixels += r.area();
  }
  glDisable(GL_SCISSOR_TEST);
  if (kept_) target_.Show();
  stats_.worldQuads = static_cast<int>(world_.quadCount());
  stats_.uiQuads = static_cast<int>(ui_.quadCount());
  stats_.drawCalls += world_.drawCalls() + ui_.drawCalls();
  text_.Evict(frame_);
  return true;
}

}  // namespace sdlfe
