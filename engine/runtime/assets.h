// Assets made by content: pictures, sound clips and materials, generated on first use.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace rt {

// RGBA8 pixels, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  bool empty() const { return width <= 0 || height <= 0; }
};

enum class FontKind { Latin, CJK, Emoji };

// Renders text to pixels; supplied by a front end that has fonts (the window).
// Content uses it to build pictures from glyphs; without one it draws fallbacks.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Returns an empty image when the font or glyph is missing.
  virtual Image Render(const std::string& utf8, FontKind font, int pixelHeight,
                       core::Vec4 color, bool bold = false) = 0;
  virtual bool HasGlyph(FontKind font, char32_t codepoint) = 0;
};

class PictureCache;

struct Sprite {
  std::string path;
  // Where the drawn pixels are kept between launches; none draws them every launch.
  std::shared_ptr<const PictureCache> cache;
  // Size of the picture in world units when shown by a sprite renderer at scale 1.
  core::Vec2 worldSize{1, 1};
  // The size the UI shows it at on a canvas of the default reference resolution, where the
  // content knows it (zero: not known): a picture made before it is drawn leaves out the
  // finer mip levels that size never reaches, not only those the window cannot.
  core::Vec2 uiSize{0, 0};
  // Draws the pixels; called once, by a front end that shows the sprite.
  std::function<Image(TextRasterizer*)> make;
  // Generated pixels, kept after the first call of Pixels().
  const Image& Pixels(TextRasterizer* text) const;
  // Lets the pixels go once a front end keeps them elsewhere (a GPU texture);
  // a later Pixels() draws them again.
  void DropPixels() const { image_.reset(); }
  // The pixels moved out, for a front end that keeps them elsewhere from now on; a
  // later Pixels() draws them again.
  Image TakePixels(TextRasterizer* text) const;
  bool holdsPixels() const { return image_ != nullptr; }
  // The picture's size without drawing or reading its pixels: those held, or the picture
  // cache's header. False when neither knows it.
  bool KeptSize(TextRasterizer* text, int* width, int* height) const;
  // The pixels as `reduce` leaves them (`how` names what it does), kept in the picture
  // cache beside the picture: a later launch reads them alone, not the whole picture.
  Image TakeReduced(TextRasterizer* text, const std::string& how, const std::function<Image(Image)>& reduce) const;

 private:
  std::string CacheKey(TextRasterizer* text) const;
  const PictureCache* KeptIn() const;  // null when the pixels are not kept between launches
  mutable std::shared_ptr<Image> image_;
};

struct AudioClip {
  std::string path;
  int sampleRate = 44100;
  float lengthSeconds = 0;
  // Mono samples in -1..1; called once, by a front end that plays the clip.
  std::function<std::vector<float>()> make;
  const std::vector<float>& Samples() const;

 private:
  mutable std::shared_ptr<std::vector<float>> samples_;
};

struct Material {
  std::string path;
  core::Vec4 color{1, 1, 1, 1};
  std::shared_ptr<Sprite> texture;
};

}  // namespace rt
