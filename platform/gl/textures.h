// GPU textures for sprites: small pictures share atlas pages so they batch together, larger ones have their own.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/assets.h"
#include "platform/gl/gl.h"
#include "platform/gl/mips.h"

namespace sdlfe {

// A picture's place on the GPU: texture and its corners (u0, v0, u1, v1), v
// down from the picture's top row.
struct TexRegion {
  GLuint tex = 0;
  core::Vec4 uv{0, 0, 1, 1};
  int width = 0, height = 0;
  int texWidth = 0, texHeight = 0;  // the whole texture
  bool valid() const { return tex != 0; }
};

// Straight-alpha RGBA to premultiplied, which filters and mipmaps without dark fringes.
std::vector<uint8_t> Premultiply(const rt::Image& img);

// A texture of its own, with its whole mip chain when asked, for pictures that change (text).
GLuint UploadTexture(const rt::Image& img, bool mipmaps);

class TextureStore {
 public:
  TextureStore() = default;
  ~TextureStore();
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  void Init();
  // Uploads the sprite's pixels on first use; invalid when it has none. `shown` is the
  // picture's drawn size in pixels when known (the UI; with `fitted`, the box it is fitted
  // into with its aspect kept); unknown (zero: the world, meshes) reaches every mip level.
  // A picture made with its finer levels left out is made again when a draw reaches them.
  // `least`, from the world, is the smallest it is drawn at: a picture of its own (over
  // kOwnAbove) that the world draws first is made down to the coarsest level reached there
  // only, and made again whole when a draw reaches further (or does not say how far).
  TexRegion Get(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text, core::Vec2 shown = {},
                bool fitted = false, core::Vec2 least = {});
  // The picture's size when it is on the GPU already, else zero.
  core::Vec2 MadeSize(const std::shared_ptr<rt::Sprite>& sprite) const;
  // Its size before it is first made, where its held pixels or the picture cache know it; else zero.
  core::Vec2 KeptSize(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text) const;
  // Uploads a picture before its first draw. One larger than an atlas page leaves out the
  // finer mip levels that a picture no larger than the window never samples (the menu's
  // title at 540x960 needs a sixteenth of its texels).
  TexRegion Prepare(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text);
  void SetWindow(int width, int height) { window_ = {static_cast<float>(width), static_cast<float>(height)}; }
  // The centre of the disc: one opaque white texel, for untextured drawing.
  const TexRegion& white() const { return white_; }
  // An antialiased white disc filling its region, for rounded corners and dots.
  const TexRegion& disc() const { return disc_; }
  long uploads() const { return uploads_; }
  // Deletes the textures that pages outgrew; before a frame gathers its quads.
  void DropRetired();
  // After pictures of some MiB were made, hands the heap pages their buffers left back to
  // the system: glibc keeps freed blocks below the largest it has unmapped so far, so a
  // large picture's pixels, padded copy and levels stayed (4 MiB at the start screen's
  // first frame, held through the shader compiles that follow). Not after every small
  // picture: the pages the next frames take again cost faults.
  void GiveBackFreed();

 private:
  struct Page {
    GLuint tex = 0;
    int width = 0, height = 0;  // where pictures are placed
    // The texture's size: a shared page's covers only what its pictures reach (powers of
    // two, so that their corners scale exactly as it grows), as llvmpipe zeroes all the
    // storage of a texture when it is made.
    int texW = 0, texH = 0;
    bool shared = true;  // small pictures share it; a large one has it to itself
    int shelfX = 0, shelfY = 0, shelfH = 0;
  };
  // Makes the page's texture cover texels up to (w, h) of it, its pictures copied over and
  // their regions moved; the old texture stays until DropRetired(), as quads of this frame
  // may still draw from it.
  void Cover(Page& p, int w, int h);
  // Into a shared page, or one of its own (a picture over kSharedUpTo) less its `skip`
  // finest levels, whose texture ownPage_ names until the next call.
  TexRegion Place(PixelLevel premultiplied, int skip = 0);
  struct Entry {
    std::weak_ptr<rt::Sprite> owner;
    TexRegion region;
    GLuint own = 0;  // a texture of its own, which it leaves when made again
    int skipped = 0;  // finer mip levels left out
    int coarsest = -1;  // the coarsest level made, of the whole picture's; -1: down to one texel
  };
  TexRegion Upload(const std::shared_ptr<rt::Sprite>& sprite, rt::TextRasterizer* text, core::Vec2 reach,
                   core::Vec2 least = {});
  // What a picture made before its size is known is made for: its UI size on this window,
  // where the content gives one, else anything the window holds.
  core::Vec2 MadeFor(const rt::Sprite& sprite) const;
  void Forget(const Entry& e);
  std::vector<Page> pages_;
  std::vector<GLuint> own_;
  std::vector<GLuint> retired_;
  std::map<const rt::Sprite*, Entry> bySprite_;
  TexRegion white_, disc_;
  core::Vec2 window_{0, 0};
  long uploads_ = 0;
  GLuint ownPage_ = 0;
  size_t madeBytes_ = 0;  // of pictures made since pages were last given back
};

}  // namespace sdlfe
