// Play screen art: theme re-skins of background, HUD and cleared panel, and the dust effect.
#include <utility>

#include "screens/play/play_controller.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace play {

namespace {
// The themes disagree on the folder's case ("Xmas" for the background only).
std::string ThemeSprite(int style, const char* name, bool background = false) {
  // Any style other than 0 takes the second theme, and the background flag matters only there:
  // style 1 with "playback" and the flag set gives "Sprite/Xmas/MainMenu/playback", while
  // "done_home" without it gives "Sprite/XMas/MainMenu/done_home".
  const char* folder = style == 0 ? "Sprite/Mahjong/MainMenu/" : (background ? "Sprite/Xmas/MainMenu/" : "Sprite/XMas/MainMenu/");
  return std::string(folder) + name;
}

// A path that finds nothing, or an object without a UIImage, is skipped before the sprite is
// loaded, so a scene lacking one of these pieces keeps working.
void SetImage(rt::Runtime& r, const char* path, const std::string& sprite) {
  rt::Object* o = r.Find(path);
  if (auto* img = o ? o->GetComponent<rt::UIImage>() : nullptr) img->sprite = r.LoadSprite(sprite);
}
}  // namespace

// The background is drawn by a SpriteRenderer rather than a UIImage, so it cannot go through
// SetImage.
void PlayController::ChangeBackSprite() {
  rt::Runtime& r = runtime();
  rt::Object* o = r.Find("Background/PlayBack");
  if (auto* sr = o ? o->GetComponent<rt::SpriteRenderer>() : nullptr)
    sr->sprite = r.LoadSprite(ThemeSprite(SelStyle, "playback", true));
}

void PlayController::ChangeMenuPanelSprite() {
  rt::Runtime& r = runtime();
  const std::pair<const char*, const char*> images[] = {
      {"MenuPanel/Canvas/TopImage", "play_top"},
      {"MenuPanel/Canvas/PbHome", "pbp_home"},
      {"MenuPanel/Canvas/PbHint", "pbp_hint"},
      {"MenuPanel/Canvas/PbReshuffle", "pbp_reshuffle"},
  };
  for (const auto& [path, name] : images) SetImage(r, path, ThemeSprite(SelStyle, name));

  const core::Vec4 color = SelStyle == 0 ? core::Vec4(254 / 255.0f, 251 / 255.0f, 231 / 255.0f, 1)
                                         : core::Vec4(72 / 255.0f, 123 / 255.0f, 174 / 255.0f, 1);
  // Only the five top-level HUD texts are recoloured; the counts on the Hint and Shuffle buttons
  // keep the colour the scene gave them.
  for (const char* path : {"MenuPanel/Canvas/TextLevel", "MenuPanel/Canvas/TextTiles", "MenuPanel/Canvas/TextPair",
                           "MenuPanel/Canvas/TextBest", "MenuPanel/Canvas/TextTime"}) {
    rt::Object* o = r.Find(path);
    if (auto* t = o ? o->GetComponent<rt::UIText>() : nullptr) t->color = color;
  }
}

// Start calls this after InitFinalDialog has switched the panel off, so these lookups are for
// objects under an inactive parent.
void PlayController::ChangeFinalPanelSprite() {
  rt::Runtime& r = runtime();
  SetImage(r, "FinalPanel/FinalPass/Canvas/FrameImage", ThemeSprite(SelStyle, "done_clear"));
  SetImage(r, "FinalPanel/FinalPass/Canvas/PbAgain", ThemeSprite(SelStyle, "done_again"));
  SetImage(r, "FinalPanel/FinalPass/Canvas/PbHome", ThemeSprite(SelStyle, "done_home"));
}

void PlayController::CreateExpFinal() {
  quatAng = core::EulerToQuat({-144, 0, 0});
  SeledExpFinal1 = runtime().Instantiate("MyParticles/MyZTdustD", {-0.1f, 0.9f, 0.5f}, quatAng);
}

void PlayController::DestroyExpFinal() {
  // The reference is empty when no clear has created the effect, so calling this without one does
  // nothing.
  if (SeledExpFinal1) runtime().Destroy(SeledExpFinal1.get());
}

}  // namespace play
