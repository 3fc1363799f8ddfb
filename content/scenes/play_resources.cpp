// Play screen resources: HUD and panel pictures of both themes, end texts and particle effects.
#include "content/art/art.h"
#include "content/art/art_scenery.h"
#include "content/scenes/parts.h"
#include "content/scenes/screen_art.h"
#include "engine/runtime/render.h"

namespace content {

namespace {

// The lambda copies the kind and size because drawing waits until the sprite is first shown, long
// after this call has returned. The same numbers also give the world size at 100 pixels per unit,
// so a 200 x 150 button measures 2 x 1.5.
std::shared_ptr<rt::Sprite> ButtonSprite(art::ButtonKind kind, int w, int h) {
  return ArtSprite([=](rt::TextRasterizer* t) { return art::Button(kind, w, h, t); }, w / 100.0f, h / 100.0f);
}

// Drawn on first show, in the language the start screen settled by then.
std::shared_ptr<rt::Sprite> PanelSprite(rt::Runtime& rt, art::PanelKind kind) {
  // The lambda holds the runtime by reference, so the runtime must outlive the sprite. The kind is
  // copied.
  return ArtSprite([&rt, kind](rt::TextRasterizer* t) { return art::Panel(kind, 820, 860, t, ChineseScreens(rt)); });
}

// Both themes get the same file names under their own folder. The pictures after the loop are
// registered once, under the Mahjong folder only, so a lookup for them must use that folder in
// either theme.
void RegisterThemeSprites(rt::Runtime& rt) {
  using art::ButtonKind;
  for (const int style : {0, 1}) {
    // The themes disagree on the folder's case ("Xmas" for the background only).
    const std::string folder = style == 0 ? "Sprite/Mahjong/MainMenu/" : "Sprite/XMas/MainMenu/";
    // Style 1 therefore gives "Sprite/Xmas/MainMenu/playback" but "Sprite/XMas/MainMenu/play_top".
    // Merging the two strings would rename a registered path.
    const std::string backFolder = style == 0 ? "Sprite/Mahjong/MainMenu/" : "Sprite/Xmas/MainMenu/";
    const bool evening = style != 0;
    // Stood up facing the camera behind the board; big enough to fill every screen shape.
    rt.RegisterSprite(backFolder + "playback",
                      ArtSprite([evening](rt::TextRasterizer*) { return art::Backdrop(900, 950, evening, 0.45f); },
                                11.0f, 11.6f));
    // Five cells read edges 0 to 5, which is all six entries of kHudCellEdges. A new cell needs
    // both a new edge and a higher count.
    rt.RegisterSprite(folder + "play_top", ArtSprite([evening](rt::TextRasterizer*) {
                        return HudTopBar(1080, 250, evening, kHudCellEdges, 5);
                      }));
    rt.RegisterSprite(folder + "play_bottom",
                      ArtSprite([evening](rt::TextRasterizer*) { return HudBottomBar(1080, 230, evening); }));
    rt.RegisterSprite(folder + "pbp_home", ButtonSprite(ButtonKind::Home, 200, 150));
    rt.RegisterSprite(folder + "pbp_hint", ButtonSprite(ButtonKind::Hint, 200, 150));
    rt.RegisterSprite(folder + "pbp_reshuffle", ButtonSprite(ButtonKind::Reshuffle, 200, 150));
    rt.RegisterSprite(folder + "done_clear", PanelSprite(rt, art::PanelKind::Cleared));
    // Pixel sizes follow the button shapes (340 x 130 and 700 x 130 reference pixels).
    rt.RegisterSprite(folder + "done_again", ButtonSprite(ButtonKind::Again, 340, 130));
    rt.RegisterSprite(folder + "done_home", ButtonSprite(ButtonKind::Home, 340, 130));
    rt.RegisterSprite(folder + "done_next", ButtonSprite(ButtonKind::Next, 700, 130));
    // The same kinds as done_again and done_home, but drawn 700 wide instead of 340. The shape is
    // fixed when the picture is drawn, so the narrow sprites would have to be stretched here.
    rt.RegisterSprite(folder + "over_again", ButtonSprite(ButtonKind::Again, 700, 130));
    rt.RegisterSprite(folder + "over_home", ButtonSprite(ButtonKind::Home, 700, 130));
  }
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/pbp_sound_on", ButtonSprite(ButtonKind::SoundOn, 200, 150));
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/pbp_sound_off", ButtonSprite(ButtonKind::SoundOff, 200, 150));
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/done_over", PanelSprite(rt, art::PanelKind::GameOver));
  // Resume has no button kind of its own here and borrows the picture of Next.
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/pause_resume", ButtonSprite(ButtonKind::Next, 700, 130));
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/pause_undo", ButtonSprite(ButtonKind::Undo, 700, 130));
  rt.RegisterSprite("Sprite/Mahjong/MainMenu/badge", ArtSprite([](rt::TextRasterizer*) { return CounterBadge(80); }));
}

// A flat text card in the world, drawn on a quad with its own material.
void RegisterWordPrefab(rt::Runtime& rt, const std::string& path,
                        rt::Image (*draw)(bool chinese, rt::TextRasterizer*)) {
  // One material serves the registry and every object built from the prefab, so a change to it
  // shows on all of them. The prefab's lambda shares ownership of it.
  auto mat = std::make_shared<rt::Material>();
  // The function pointer is copied, but the runtime is held by reference and must outlive the
  // material. The language is read when the card is drawn, not when it is registered.
  mat->texture = ArtSprite([&rt, draw](rt::TextRasterizer* t) { return draw(ChineseScreens(rt), t); }, 3.0f, 0.75f);
  rt.RegisterMaterial(path, mat);
  rt.RegisterPrefab(path, [mat](rt::Runtime&, rt::Object& root) {
    auto* mr = root.AddComponent<rt::MeshRenderer>();
    mr->mesh = rt::MeshKind::Quad;
    // Matches the texture's 3 x 0.75 world size. Change both together, or the words are stretched
    // on the quad.
    mr->size = {3.0f, 0.75f, 1};
    mr->sharedMaterials = {mat};
  });
}

// Each prefab only sets up a particle system on its root. In both effects the end colour has alpha
// 0, so particles fade out instead of vanishing at full strength.
void RegisterParticles(rt::Runtime& rt) {
  // Golden dust drifting over the cleared board.
  rt.RegisterPrefab("MyParticles/MyZTdustD", [](rt::Runtime&, rt::Object& root) {
    auto* ps = root.AddComponent<rt::ParticleSystem>();
    ps->startLifetime = 2.5f;
    ps->duration = 1.5f;
    ps->count = 90;
    ps->speed = 0.7f;
    ps->size = 0.07f;
    // Opposite in sign to the explosion's 1.5 and a tenth of its strength, so the dust floats
    // where the sparks are pulled.
    ps->gravity = -0.15f;
    ps->spread = 0.8f;
    ps->colorStart = {1.0f, 0.86f, 0.35f, 1};
    ps->colorEnd = {1.0f, 0.97f, 0.8f, 0};
    ps->seed = 7;
  });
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

// Only fills the runtime's tables. The pictures are drawn later, through the functions handed to
// ArtSprite, so this can run before the language is settled.
void RegisterPlayResources(rt::Runtime& rt) {
  RegisterThemeSprites(rt);
  RegisterWordPrefab(rt, "Text/text_gameover", art::GameOverText);
  RegisterWordPrefab(rt, "Text/text_newrecord", art::NewRecordText);
  RegisterParticles(rt);
}

}  // namespace content
