// Draws a runtime's scene: lit meshes, sorted sprites, lines and particles, then the UI.
#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"
#include "platform/gl/backdrop.h"
#include "platform/gl/batch.h"
#include "platform/gl/damage.h"
#include "platform/gl/frame_target.h"
#include "platform/gl/gl.h"
#include "platform/gl/glyphs.h"
#include "platform/gl/text_cache.h"
#include "platform/gl/textures.h"

namespace sdlfe {

struct FrameStats {
  int drawCalls = 0;
  int meshInstances = 0;
  int worldQuads = 0;
  int uiQuads = 0;
  long redrawnPixels = 0;  // pixels drawn again; the whole target unless kept frames are on
};

// The UI pass's projection: pixels, origin top-left, y down.
core::Mat4 UIProjection(int width, int height);

// Rank of a sprite sorting layer; unknown names sort just after "Default".
int SortingLayerRank(const std::string& layer);

class Renderer {
 public:
  explicit Renderer(GlyphSource& fonts) : fonts_(fonts), text_(fonts) {}
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Needs a current context; `es` tells which shading language it speaks. Programs kept in
  // `programs` (may be null) from an earlier launch are taken from it, new ones kept there.
  bool Init(bool es, std::string* error, const ProgramCache* programs = nullptr);
  // How many of its programs Init took from the cache.
  int programsKept() const { return programsKept_; }
  // One frame into the window's framebuffer of width x height pixels. With kept
  // frames only what changed is drawn, and false (nothing drawn, nothing to show)
  // when nothing did and `show` is off.
  bool Draw(const rt::Runtime& rt, int width, int height, bool show = true);
  // Keeps the last frame in a target of its own and draws only the rectangles that
  // changed; for framebuffers without multisampling, where the copy matches.
  // `inWindow`: the window's framebuffer keeps its pixels through a swap, so the
  // frame is kept there and not copied.
  void SetKeptFrames(bool on, bool inWindow = false);
  bool keptFrames() const { return kept_; }
  // A clear of part of the frame is drawn by the driver with a shader of its own, which
  // llvmpipe makes at its first use (15-20 ms, not kept by Mesa's cache, 25 MiB of LLVM
  // touched): made here, at a time the caller picks, rather than in the menu's second
  // frame, when every picture is up.
  void PrepareClears(int W, int H);
  const FrameStats& stats() const { return stats_; }
  long textureUploads() const { return textures_.uploads(); }
  // Puts the sprite's picture on the GPU now, as its first draw would.
  void Prepare(const std::shared_ptr<rt::Sprite>& sprite) {
    textures_.Prepare(sprite, &fonts_);
    textures_.GiveBackFreed();
  }
  size_t cachedTexts() const { return text_.size(); }

 private:
  struct Instance {
    float model[16];
    float normal[9];
    float color[4];
    float uv[4];
  };
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indices = 0;
    bool closed = true;
    core::Vec3 corners[8];  // of its bounding box, for the pixels an instance can touch
  };
  // Something drawn in the sorted, blended part of the world pass.
  struct WorldItem {
    int layer, order;
    float depth;
    long seq;
    const rt::Component* what;
  };
  using GroupKey = std::tuple<bool, int, GLuint>;  // transparent, mesh kind, texture
  // Instances first..first+count of the uploaded buffer, all of one group.
  struct MeshRun {
    GroupKey key;
    size_t first, count;
  };

  void Gather(const rt::Runtime& rt, const core::Mat4& view);
  void AddMesh(const rt::MeshRenderer& m);
  void DrawMeshes(const core::Mat4& viewProj, bool transparent, const std::vector<MeshRun>& runs);
  void EmitItem(const WorldItem& item, const rt::Camera& cam);
  void EmitSprite(const rt::SpriteRenderer& s);
  void EmitLine(const rt::LineRenderer& l, const core::Vec3& eye);
  void EmitParticles(const rt::ParticleSystem& p, const rt::Camera& cam);
  void EmitUI(const rt::Runtime& rt, int width, int height);
  void DrawUI(int width, int height, const PixelRect* clip);
  void TrackMeshes(const core::Mat4& viewProj, int W, int H);
  // `backQuads`: the kept backdrop stands for the clear and that many first world quads.
  void DrawPasses(const core::Mat4& viewProj, bool world, const std::vector<MeshRun>& runs, const PixelRect* clip, int W,
                  int H, size_t backQuads);
  bool BackdropBehindMeshes(const core::Mat4& viewProj, size_t backQuads) const;
  void EmitUITree(const rt::Object& o, float W, float H);
  void EmitImage(const rt::UIImage& img, const rt::Rect& r, float scale);
  void EmitText(const rt::UIText& t, const rt::Rect& r, float scale);
  void RoundedRect(const rt::Rect& r, float radius, const core::Vec4& color);

  GlyphSource& fonts_;
  TextureStore textures_;
  TextCache text_;
  QuadBatch world_, ui_;
  struct MeshProgram {
    GLuint prog = 0;
    GLint uViewProj = -1, uTex = -1, uLight = -1;
  };
  MeshProgram meshProgs_[2];  // untextured, textured
  GLuint instanceVbo_ = 0;
  size_t instanceBytes_ = 0;
  GpuMesh meshes_[5];
  std::map<GroupKey, std::vector<Instance>> groups_;
  std::map<GroupKey, std::vector<PixelRect>> bounds_;  // of each instance, when kept frames track them
  std::vector<WorldItem> items_;
  FrameStats stats_;
  bool kept_ = false;
  int programsKept_ = 0;
  FrameTarget target_;
  Backdrop back_;
  DamageTracker damage_;
  long frame_ = 0;
  // The frame being gathered, for the size world sprites are drawn at.
  core::Mat4 emitViewProj_{1.0f};
  int emitW_ = 0, emitH_ = 0;
};

}  // namespace sdlfe
