// Play screen resources: HUD and panel pictures of both themes, end texts and particle effects.
#include <algorithm>
#include <cmath>

#include "content/parts.h"
#include "content/placeholder.h"
#include "platform/runtime/render.h"

namespace content {

namespace {

using core::Vec4;

// A rounded panel with a border, w x h pixels; it keeps its look when the UI
// shows it at about that shape.
std::shared_ptr<rt::Sprite> PanelSprite(Vec4 fill, Vec4 border, int w, int h, float radius, float borderPx) {
  auto s = std::make_shared<rt::Sprite>();
  // One world unit per 100 pixels: the 432 x 100 bar becomes 4.32 x 1.
  s->worldSize = {w / 100.0f, h / 100.0f};
  s->make = [=](rt::TextRasterizer*) {
    rt::Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Distance outside the rounded rectangle shrunk by the radius.
        const float cx = std::clamp(x + 0.5f, radius, w - radius), cy = std::clamp(y + 0.5f, radius, h - radius);
        // Distance from the outline, negative inside; deep inside it stays at -radius. The radius
        // must therefore be at least `borderPx`, or the whole panel would count as border, and at
        // most half the shorter side, or the clamps above get crossed limits.
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - radius;
        // Pixels past the soft rim keep the transparent black they were filled with.
        if (d > 0.5f) continue;
        const float edge = std::clamp(0.5f - d, 0.0f, 1.0f);
        // With radius 8 and border 4, the pixel at x = 3 halfway down has d = -3.5 and is border,
        // while x = 4 has -4.5 and is fill. Border replaces fill rather than blending with it, so
        // a translucent border shows what lies behind the panel.
        const Vec4 c = d > -borderPx ? border : fill;
        uint8_t* px = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
        // These casts do not clamp, so colour parts must lie within 0..1. Only alpha carries the
        // edge softness.
        px[0] = static_cast<uint8_t>(c.r * 255);
        px[1] = static_cast<uint8_t>(c.g * 255);
        px[2] = static_cast<uint8_t>(c.b * 255);
        px[3] = static_cast<uint8_t>(c.a * edge * 255);
      }
    return img;
  };
  return s;
}

// A word drawn from the front end's fonts, or a plain bar without one.
std::shared_ptr<rt::Sprite> WordSprite(const std::string& word, Vec4 color, float worldW, float worldH) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = {worldW, worldH};
  s->make = [=](rt::TextRasterizer* text) {
    // An empty rendering falls back to the bar just as a missing rasterizer does. The bar lends
    // only its pixels; the world size set above still applies, and 32 x 8 has the same 4:1 shape
    // as the 3 x 0.75 word cards.
    if (text) {
      rt::Image img = text->Render(word, rt::FontKind::Latin, 96, color, true);
      if (!img.empty()) return img;
    }
    return FlatSprite(color, 32, 8)->Pixels(nullptr);
  };
  return s;
}

void RegisterThemeSprites(rt::Runtime& rt) {
  struct Theme {
    // The backdrop has a folder of its own because the winter paths differ in case: `Xmas` for the
    // backdrop, `XMas` for the rest.
    std::string folder, backFolder;
    Vec4 bar, barEdge, back, hint, reshuffle, home, frame, frameEdge, button;
  };
  // Values are matched to the fields by position, and the nine colours share one type, so a
  // swapped pair would compile and merely look wrong.
  const Theme themes[] = {
      // Orchard greens.
      {"Sprite/Mahjong/MainMenu/", "Sprite/Mahjong/MainMenu/", {0.13f, 0.33f, 0.19f, 0.94f}, {0.36f, 0.6f, 0.3f, 1},
       {0.42f, 0.62f, 0.36f, 1}, {0.95f, 0.6f, 0.16f, 1}, {0.55f, 0.42f, 0.75f, 1}, {0.52f, 0.34f, 0.2f, 1},
       {0.99f, 0.97f, 0.88f, 0.97f}, {0.36f, 0.6f, 0.3f, 1}, {0.25f, 0.55f, 0.3f, 1}},
      // Winter blues and reds.
      {"Sprite/XMas/MainMenu/", "Sprite/Xmas/MainMenu/", {0.93f, 0.96f, 1.0f, 0.94f}, {0.75f, 0.15f, 0.18f, 1},
       {0.7f, 0.82f, 0.92f, 1}, {0.8f, 0.18f, 0.2f, 1}, {0.2f, 0.5f, 0.35f, 1}, {0.28f, 0.48f, 0.68f, 1},
       {1, 1, 1, 0.97f}, {0.75f, 0.15f, 0.18f, 1}, {0.8f, 0.18f, 0.2f, 1}},
  };
  const Vec4 white{1, 1, 1, 0.9f};
  for (const Theme& t : themes) {
    // One flat colour survives any stretching, so 8 x 8 pixels are enough for 16 x 16 units.
    rt.RegisterSprite(t.backFolder + "playback", FlatSprite(t.back, 8, 8, 16, 16));
    rt.RegisterSprite(t.folder + "play_top", PanelSprite(t.bar, t.barEdge, 432, 100, 8, 4));
    rt.RegisterSprite(t.folder + "pbp_home", PanelSprite(t.home, white, 210, 170, 40, 6));
    rt.RegisterSprite(t.folder + "pbp_hint", PanelSprite(t.hint, white, 210, 170, 40, 6));
    rt.RegisterSprite(t.folder + "pbp_reshuffle", PanelSprite(t.reshuffle, white, 210, 170, 40, 6));
    rt.RegisterSprite(t.folder + "done_clear", PanelSprite(t.frame, t.frameEdge, 410, 430, 48, 12));
    // Pixel sizes follow the button shapes (340 x 130 and 700 x 130 reference pixels).
    rt.RegisterSprite(t.folder + "done_again", PanelSprite(t.button, white, 340, 130, 60, 6));
    rt.RegisterSprite(t.folder + "done_home", PanelSprite(t.home, white, 340, 130, 60, 6));
    // The wide buttons reuse theme colours: this one takes the hint's, and the two `over_` buttons
    // those of again and home.
    rt.RegisterSprite(t.folder + "done_next", PanelSprite(t.hint, white, 700, 130, 60, 6));
    rt.RegisterSprite(t.folder + "over_again", PanelSprite(t.button, white, 700, 130, 60, 6));
    rt.RegisterSprite(t.folder + "over_home", PanelSprite(t.home, white, 700, 130, 60, 6));
  }
  // Registered once outside the loop, because these pictures exist under the Mahjong folder only
  // and do not follow the theme.
  const Vec4 sound{0.16f, 0.52f, 0.58f, 1}, muted{0.45f, 0.45f, 0.45f, 1};
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/pbp_sound_on", PanelSprite(sound, white, 210, 170, 40, 6));
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/pbp_sound_off", PanelSprite(muted, white, 210, 170, 40, 6));
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/done_over", PanelSprite({0.99f, 0.95f, 0.92f, 0.97f},
                                                                     {0.72f, 0.3f, 0.22f, 1}, 410, 430, 48, 12));
  // A radius of half the side turns the square into a disc.
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/badge", PanelSprite({0.85f, 0.2f, 0.2f, 1}, white, 64, 64, 32, 4));
}

// A flat text card in the world, drawn on a quad with its own material.
void RegisterWordPrefab(rt::Runtime& rt, const std::string& path, const std::string& word, Vec4 color) {
  // Material and prefab share one path, and every object built from the prefab points to this same
  // material, so changing it at run time changes them all.
  auto mat = std::make_shared<rt::Material>();
  mat->texture = WordSprite(word, color, 3.0f, 0.75f);
  rt.RegisterMaterial(path, mat);
  rt.RegisterPrefab(path, [mat](rt::Runtime&, rt::Object& root) {
    auto* mr = root.AddComponent<rt::MeshRenderer>();
    mr->mesh = rt::MeshKind::Quad;
    // Must match the world size given to WordSprite, or the word is stretched.
    mr->size = {3.0f, 0.75f, 1};
    mr->sharedMaterials = {mat};
  });
}

void RegisterParticles(rt::Runtime& rt) {
  // Golden dust drifting over the cleared board.
  rt.RegisterPrefab("MyParticles/MyZTdustD", [](rt::Runtime&, rt::Object& root) {
    auto* ps = root.AddComponent<rt::ParticleSystem>();
    ps->startLifetime = 2.5f;
    ps->duration = 1.5f;
    ps->count = 90;
    ps->speed = 0.7f;
    ps->size = 0.07f;
    ps->gravity = -0.15f;
    ps->spread = 0.8f;
    ps->colorStart = {1.0f, 0.86f, 0.35f, 1};
    // Alpha falls to 0 by the end of a particle's life, so it fades out instead of vanishing at
    // once.
    ps->colorEnd = {1.0f, 0.97f, 0.8f, 0};
    ps->seed = 7;
  });
  // Unlike the dust, this burst leaves `spread` at the component's default.
  rt.RegisterPrefab("MyParticles/MyExplosion", [](rt::Runtime&, rt::Object& root) {
    auto* ps = root.AddComponent<rt::ParticleSystem>();
    ps->startLifetime = 1.2f;
    ps->duration = 0.15f;
    ps->count = 60;
    ps->speed = 2.2f;
    ps->size = 0.09f;
    ps->gravity = 1.5f;
    ps->colorStart = {1.0f, 0.55f, 0.15f, 1};
    ps->colorEnd = {0.9f, 0.2f, 0.1f, 0};
    ps->seed = 11;
  });
}

}  // namespace

// The colour given for each word also paints its bar when no text can be drawn.
void RegisterPlayResources(rt::Runtime& rt) {
  RegisterThemeSprites(rt);
  RegisterWordPrefab(rt, "Text/text_gameover", "GAME OVER", {0.95f, 0.35f, 0.25f, 1});
  RegisterWordPrefab(rt, "Text/text_newrecord", "NEW RECORD!", {1.0f, 0.8f, 0.2f, 1});
  RegisterParticles(rt);
}

}  // namespace content
