// Cameras, HUD, end panels and end effects of the play scene, with each button bound to its handler.
#include <algorithm>
#include <functional>

#include "content/parts.h"
#include "flow/final_proc.h"
#include "flow/play_script.h"
#include "flow/special_effects_script.h"
#include "flow/text_proc.h"
#include "platform/runtime/render.h"
#include "platform/runtime/ui.h"

namespace content {

namespace {

using core::Vec2;
using core::Vec4;

const Vec4 kCream{0.996f, 0.984f, 0.906f, 1};
const Vec4 kInk{0.16f, 0.22f, 0.14f, 1};

rt::Object* UiObject(rt::Runtime& rt, rt::Object* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                     Vec2 size) {
  rt::Object* o = rt.CreateObject(name, parent);
  o->AddComponent<rt::RectTransform>()->Place(anchor, pos, size);
  return o;
}

rt::UIText* Text(rt::Runtime& rt, rt::Object* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                 float fontSize, Vec4 color, const std::string& text = "") {
  auto* t = UiObject(rt, parent, name, anchor, pos, size)->AddComponent<rt::UIText>();
  t->fontSize = fontSize;
  t->color = color;
  t->SetText(text);
  return t;
}

rt::Object* Button(rt::Runtime& rt, rt::Object* parent, const std::string& name, Vec2 anchor, Vec2 pos, Vec2 size,
                   const std::string& sprite, const std::string& label, std::function<void()> onClick) {
  rt::Object* o = UiObject(rt, parent, name, anchor, pos, size);
  auto* img = o->AddComponent<rt::UIImage>();
  img->sprite = rt.LoadSprite(sprite);
  img->blocksInput = true;  // a press on a button never reaches a tile behind it
  o->AddComponent<rt::UIButton>()->onClick = std::move(onClick);
  // Long labels shrink to stay inside the button.
  const float font = std::min(size.y * 0.32f, 1.3f * size.x / static_cast<float>(std::max<size_t>(label.size(), 1)));
  auto* l = Text(rt, o, "Label", {0.5f, 0.5f}, {0, 0}, {size.x, size.y}, font, kCream, label);
  l->bold = true;
  return o;
}

rt::Object* CanvasObject(rt::Runtime& rt, rt::Object* parent, int sortOrder) {
  rt::Object* o = rt.CreateObject("Canvas", parent);
  auto* c = o->AddComponent<rt::Canvas>();
  c->referenceResolution = {1080, 1920};
  c->sortOrder = sortOrder;
  return o;
}

void BuildCamera(rt::Runtime& rt, flow::PlayScript* play) {
  // Above and in front of the board, looking down at it; the play controller
  // picks the field of view for the screen's aspect. Placed so that with those
  // fields of view both boards fill the width between the bars from 3:4 to 9:21.
  rt::Object* o = rt.CreateObject("Main Camera");
  o->SetPosition({0, 7.29f, -5.49f});
  o->SetEulerAngles({52, 0, 0});
  auto* cam = o->AddComponent<rt::Camera>();
  cam->isMain = true;
  cam->fieldOfView = 35;
  cam->clearColor = {0.33f, 0.55f, 0.31f, 1};
  // Taps are cast from the camera that draws, so they land where the player sees.
  play->_camPlayer = o;

  rt::Object* back = rt.CreateObject("Background");
  rt::Object* pb = rt.CreateObject("PlayBack", back);
  pb->SetPosition({0, -0.3f, 0.6f});
  pb->SetEulerAngles({90, 0, 0});
  auto* sr = pb->AddComponent<rt::SpriteRenderer>();
  sr->sprite = rt.LoadSprite("Sprite/Mahjong/MainMenu/playback");
  sr->sortingOrder = -100;
}

// Five labelled values across the top: level, tiles, pairs, best, time.
void BuildTopBar(rt::Runtime& rt, rt::Object* canvas) {
  rt::Object* top = rt.CreateObject("TopImage", canvas);
  auto* tr = top->AddComponent<rt::RectTransform>();
  tr->anchorMin = {0, 0};
  tr->anchorMax = {1, 0};
  tr->pivot = {0.5f, 0};
  tr->anchoredPosition = {0, 0};
  tr->sizeDelta = {0, 250};
  auto* img = top->AddComponent<rt::UIImage>();
  img->sprite = rt.LoadSprite("Sprite/Mahjong/MainMenu/play_top");
  img->blocksInput = true;

  // Times need room for "100:00"; counts stay short.
  const struct {
    const char *caption, *name;
    float width;
  } cells[] = {{"LEVEL", "TextLevel", 0.18f},
               {"TILES", "TextTiles", 0.15f},
               {"PAIRS", "TextPair", 0.15f},
               {"BEST", "TextBest", 0.24f},
               {"TIME", "TextTime", 0.24f}};
  float x0 = 0.02f;
  for (const auto& c : cells) {
    const float x1 = x0 + c.width;
    auto cell = [&](const std::string& name, float y, float h, float font, Vec4 color) {
      rt::Object* o = rt.CreateObject(name, canvas);
      auto* r = o->AddComponent<rt::RectTransform>();
      r->anchorMin = {x0, 0};
      r->anchorMax = {x1, 0};
      r->pivot = {0.5f, 0};
      r->anchoredPosition = {0, y};
      r->sizeDelta = {0, h};
      auto* t = o->AddComponent<rt::UIText>();
      t->fontSize = font;
      t->color = color;
      return t;
    };
    cell(std::string("Caption") + c.name, 60, 50, 34, {0.8f, 0.9f, 0.72f, 1})->SetText(c.caption);
    cell(c.name, 115, 90, 58, kCream)->bold = true;
    x0 = x1;
  }
}

// Home, Hint, Reshuffle and the sound switch along the bottom.
void BuildBottomBar(rt::Runtime& rt, rt::Object* canvas, flow::PlayScript* play) {
  rt::Object* bar = rt.CreateObject("BottomImage", canvas);
  auto* br = bar->AddComponent<rt::RectTransform>();
  br->anchorMin = {0, 1};
  br->anchorMax = {1, 1};
  br->pivot = {0.5f, 1};
  br->sizeDelta = {0, 230};
  auto* bimg = bar->AddComponent<rt::UIImage>();
  bimg->color = {0.1f, 0.24f, 0.14f, 0.55f};
  bimg->blocksInput = true;

  const Vec2 size{210, 170};
  auto slot = [](int i) { return Vec2(0.125f + 0.25f * i, 1); };
  const Vec2 pos{0, -115};
  Button(rt, canvas, "PbHome", slot(0), pos, size, "Sprite/Mahjong/MainMenu/pbp_home", "HOME",
         [play] { play->OnButtonHome(); });
  rt::Object* hint = Button(rt, canvas, "PbHint", slot(1), pos, size, "Sprite/Mahjong/MainMenu/pbp_hint", "HINT",
                            [play] { play->OnHint(); });
  rt::Object* reshuffle = Button(rt, canvas, "PbReshuffle", slot(2), pos, size,
                                 "Sprite/Mahjong/MainMenu/pbp_reshuffle", "SHUFFLE", [play] { play->OnReshuffle(); });
  // The hint counter sits in a badge at the top right corner of its button; the
  // reshuffle counter stays empty until a reshuffle, so it gets no badge.
  rt::Object* badge = UiObject(rt, hint, "Badge", {1, 0}, {-12, 12}, {72, 72});
  badge->AddComponent<rt::UIImage>()->sprite = rt.LoadSprite("Sprite/Mahjong/MainMenu/badge");
  for (rt::Object* b : {hint, reshuffle}) Text(rt, b, "Text", {1, 0}, {-12, 12}, {72, 72}, 44, kCream)->bold = true;
  // The shown button is the current state; pressing it switches to the other.
  Button(rt, canvas, "PbSoundOn", slot(3), pos, size, "Sprite/Mahjong/MainMenu/pbp_sound_on", "SOUND ON",
         [play] { play->OnButtonSound(false); });
  Button(rt, canvas, "PbSoundOff", slot(3), pos, size, "Sprite/Mahjong/MainMenu/pbp_sound_off", "SOUND OFF",
         [play] { play->OnButtonSound(true); });
}

// A centred end panel: shade, frame, title, line of text; returns its canvas.
rt::Object* BuildPanel(rt::Runtime& rt, rt::Object* panel, const std::string& frame, const std::string& title,
                       Vec4 titleColor) {
  rt::Object* canvas = CanvasObject(rt, panel, 10);
  rt::Object* shade = rt.CreateObject("Shade", canvas);
  shade->AddComponent<rt::RectTransform>()->Stretch();
  shade->AddComponent<rt::UIImage>()->color = {0, 0, 0, 0.35f};
  rt::Object* f = UiObject(rt, canvas, "FrameImage", {0.5f, 0.5f}, {0, 0}, {820, 860});
  auto* img = f->AddComponent<rt::UIImage>();
  img->sprite = rt.LoadSprite(frame);
  img->blocksInput = true;
  Text(rt, canvas, "TitleText", {0.5f, 0.5f}, {0, -300}, {760, 120}, 88, titleColor, title)->bold = true;
  return canvas;
}

void BuildPanels(rt::Runtime& rt, flow::PlayScript* play) {
  rt::Object* root = rt.CreateObject("FinalPanel");
  const Vec4 green{0.2f, 0.48f, 0.24f, 1};

  rt::Object* pass = rt.CreateObject("FinalPass", root);
  rt::Object* pc = BuildPanel(rt, pass, "Sprite/Mahjong/MainMenu/done_clear", "CLEARED!", green);
  Text(rt, pc, "TimeCaption", {0.5f, 0.5f}, {0, -160}, {600, 60}, 40, kInk, "YOUR TIME");
  Text(rt, pc, "FinalText", {0.5f, 0.5f}, {0, -60}, {600, 140}, 120, kInk)->bold = true;
  const Vec2 wide{340, 130};
  Button(rt, pc, "PbNext", {0.5f, 0.5f}, {0, 110}, {700, 130}, "Sprite/Mahjong/MainMenu/done_next", "NEXT",
         [play] { play->OnButtonNext(); });
  Button(rt, pc, "PbAgain", {0.5f, 0.5f}, {-180, 275}, wide, "Sprite/Mahjong/MainMenu/done_again", "AGAIN",
         [play] { play->OnButtonAgain(); });
  Button(rt, pc, "PbHome", {0.5f, 0.5f}, {180, 275}, wide, "Sprite/Mahjong/MainMenu/done_home", "HOME",
         [play] { play->OnButtonHome(); });

  rt::Object* over = rt.CreateObject("GameOver", root);
  rt::Object* oc = BuildPanel(rt, over, "Sprite/Mahjong/MainMenu/done_over", "GAME OVER", {0.72f, 0.3f, 0.22f, 1});
  Text(rt, oc, "SubText", {0.5f, 0.5f}, {0, -100}, {700, 120}, 52, kInk, "No pair can be removed");
  Button(rt, oc, "PbAgain", {0.5f, 0.5f}, {0, 110}, {700, 130}, "Sprite/Mahjong/MainMenu/over_again", "TRY AGAIN",
         [play] { play->OnButtonAgain(); });
  Button(rt, oc, "PbHome", {0.5f, 0.5f}, {0, 275}, {700, 130}, "Sprite/Mahjong/MainMenu/over_home", "HOME",
         [play] { play->OnButtonHome(); });
}

}  // namespace

void BuildMainGameHud(rt::Runtime& rt) {
  auto* play = rt.CreateObject("PlayScript")->AddComponent<flow::PlayScript>();
  BuildCamera(rt, play);

  rt::Object* menu = rt.CreateObject("MenuPanel");
  rt::Object* canvas = CanvasObject(rt, menu, 1);
  BuildTopBar(rt, canvas);
  BuildBottomBar(rt, canvas, play);
  BuildPanels(rt, play);

  rt.CreateObject("TextProc")->AddComponent<flow::TextProc>();
  rt.CreateObject("FinalProc")->AddComponent<flow::FinalProc>();
  rt.CreateObject("SpecialEffects")->AddComponent<flow::SpecialEffectsScript>();
}

}  // namespace content
