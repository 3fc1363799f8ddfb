// Cameras, HUD, end panels and end effects of the play scene, with each button bound to its handler.
#include <cmath>
#include <functional>

#include "content/scenes/board_art.h"
#include "content/art/art.h"
#include "content/scenes/parts.h"
#include "content/scenes/play_camera.h"
#include "content/scenes/screen_art.h"
#include "content/strings/strings.h"
#include "screens/bonus/bonus_offer.h"
#include "screens/bonus/bonus_script.h"
#include "screens/play/final_proc.h"
#include "screens/play/play_controller.h"
#include "screens/play/effects_spawner.h"
#include "screens/play/text_proc.h"
#include "game/state.h"
#include "engine/runtime/render.h"
#include "engine/runtime/ui.h"

namespace content {

namespace {

using core::Vec2;
using core::Vec4;
using content::Phrase;

const Vec4 kCream{0.996f, 0.984f, 0.906f, 1};
const Vec4 kInk{0.35f, 0.21f, 0.13f, 1};
const Vec4 kRim{0.24f, 0.14f, 0.08f, 0.9f};  // dark outline that keeps light words readable on any art

// A HUD word in the interface language, with the font it needs.
rt::UIText* Say(rt::UIText* t, Phrase p) {
  const bool zh = ChineseScreens(t->runtime());
  t->SetText(content::Say(p, zh));
  t->font = zh ? rt::FontKind::CJK : rt::FontKind::Latin;
  return t;
}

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

rt::Object* ImageButton(rt::Runtime& rt, rt::Object* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                        Vec2 size, const std::string& sprite, std::function<void()> onClick) {
  rt::Object* o = UiObject(rt, parent, name, anchor, pos, size);
  auto* img = o->AddComponent<rt::UIImage>();
  img->sprite = rt.LoadSprite(sprite);
  img->blocksInput = true;  // a press on a button never reaches a tile behind it
  o->AddComponent<rt::UIButton>()->onClick = std::move(onClick);
  return o;
}

// A square icon button of the bottom shelf with its name written under it.
rt::Object* ShelfButton(rt::Runtime& rt, rt::Object* parent, const std::string& name, Vec2 anchor, Vec2 pos,
                        Vec2 size, const std::string& sprite, Phrase label, std::function<void()> onClick) {
  rt::Object* o = ImageButton(rt, parent, name, anchor, pos, size, sprite, std::move(onClick));
  auto* l = Say(Text(rt, o, "Label", {0.5f, 1}, {0, 30}, {size.x + 40, 48}, 32, kCream), label);
  l->bold = true;
  l->outline = kRim;
  return o;
}

// A wide button whose picture holds its icon at the left; the label fills the rest.
rt::Object* WideButton(rt::Runtime& rt, rt::Object* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& sprite, Phrase label, std::function<void()> onClick) {
  rt::Object* o = ImageButton(rt, parent, name, {0.5f, 0.5f}, pos, size, sprite, std::move(onClick));
  // Centred on the whole button, clear of the icon.
  const float margin = 20;
  auto* l = Say(Text(rt, o, "Label", {0.5f, 0.5f}, {0, -4}, {size.x - 2 * margin, size.y}, size.y * 0.36f, kCream),
                label);
  l->clearLeft = art::ButtonIconRoom(size.y) - margin;
  l->bold = true;
  l->outline = kRim;
  return o;
}

rt::Object* CanvasObject(rt::Runtime& rt, rt::Object* parent, int sortOrder) {
  rt::Object* o = rt.CreateObject("Canvas", parent);
  auto* c = o->AddComponent<rt::Canvas>();
  c->referenceResolution = {1080, 1920};
  c->sortOrder = sortOrder;
  return o;
}

void BuildCamera(rt::Runtime& rt, play::PlayController* play) {
  // Above and in front of the board, looking down at it; FrameCamera places it once the bars stand.
  rt::Object* o = rt.CreateObject("Main Camera");
  o->SetPosition({0, 8.4f, -3.9f});
  o->SetEulerAngles({kViewPitch, 0, 0});
  auto* cam = o->AddComponent<rt::Camera>();
  cam->isMain = true;
  cam->fieldOfView = 35;
  cam->clearColor = {0.33f, 0.55f, 0.31f, 1};
  // Taps are cast from the camera that draws, so they land where the player sees.
  play->_camPlayer = o;

  rt::Object* back = rt.CreateObject("Background");
  rt::Object* pb = rt.CreateObject("PlayBack", back);
  pb->SetEulerAngles({kViewPitch, 0, 0});
  auto* sr = pb->AddComponent<rt::SpriteRenderer>();
  sr->sprite = rt.LoadSprite(rt.State<game::Choice>().SelStyle == 0 ? "Sprite/Mahjong/MainMenu/playback"
                                                                   : "Sprite/Xmas/MainMenu/playback");
  sr->sortingOrder = -100;
  // Behind all else, on the layer a window keeps drawn: a changed corner of the board is
  // then copied from it, not filled and blended again.
  sr->sortingLayer = "Background";
}

// The board fills the room between the bars; the garden stands upright behind it, square to the
// camera's view, so it reads as a picture at every screen shape rather than a stretched lawn.
void FrameCamera(rt::Runtime& rt) {
  rt::Object* o = rt.Find("Main Camera");
  rt::Object* top = rt.Find("MenuPanel/Canvas/TopImage");
  rt::Object* bottom = rt.Find("MenuPanel/Canvas/BottomImage");
  if (!o || !top || !bottom) return;
  const float w = static_cast<float>(rt.screenWidth()), h = static_cast<float>(rt.screenHeight());
  rt::Rect t, b;
  rt::ComputeUIRect(*top, w, h, &t);
  rt::ComputeUIRect(*bottom, w, h, &b);
  if (auto* cam = o->GetComponent<rt::Camera>()) FrameBoard(*cam, rt.screenWidth(), rt.screenHeight(), t.y + t.h, b.y);
  if (rt::Object* pb = rt.Find("Background/PlayBack")) pb->SetPosition(o->position() + ViewForward() * 14.0f);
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

  // Times need room for "100:00"; counts stay short. The cells follow the slots of the bar's picture.
  const struct {
    Phrase caption;
    const char* name;
  } cells[] = {{Phrase::HudLevel, "TextLevel"},
               {Phrase::HudTiles, "TextTiles"},
               {Phrase::HudPairs, "TextPair"},
               {Phrase::HudBest, "TextBest"},
               {Phrase::HudTime, "TextTime"}};
  for (int i = 0; i < 5; ++i) {
    const float x0 = kHudCellEdges[i], x1 = kHudCellEdges[i + 1];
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
      t->bold = true;
      return t;
    };
    Say(cell(std::string("Caption") + cells[i].name, 58, 50, 32, {1.0f, 0.86f, 0.55f, 1}), cells[i].caption);
    rt::UIText* value = cell(cells[i].name, 108, 90, 58, kCream);
    value->outline = kRim;
    // Only the level's name has words in it; the other values are digits.
    if (i == 0 && ChineseScreens(rt)) value->font = rt::FontKind::CJK;
  }
}

// Home, Hint, Reshuffle and the sound switch on a shelf along the bottom.
void BuildBottomBar(rt::Runtime& rt, rt::Object* canvas, play::PlayController* play) {
  rt::Object* bar = rt.CreateObject("BottomImage", canvas);
  auto* br = bar->AddComponent<rt::RectTransform>();
  br->anchorMin = {0, 1};
  br->anchorMax = {1, 1};
  br->pivot = {0.5f, 1};
  br->sizeDelta = {0, 230};
  auto* bimg = bar->AddComponent<rt::UIImage>();
  bimg->sprite = rt.LoadSprite(rt.State<game::Choice>().SelStyle == 0 ? "Sprite/Mahjong/MainMenu/play_bottom"
                                                                     : "Sprite/XMas/MainMenu/play_bottom");
  bimg->blocksInput = true;

  const Vec2 size{200, 150};
  auto slot = [](int i) { return Vec2(0.125f + 0.25f * i, 1); };
  const Vec2 pos{0, -140};  // the names sit under the buttons, inside the shelf
  ShelfButton(rt, canvas, "PbHome", slot(0), pos, size, "Sprite/Mahjong/MainMenu/pbp_home", Phrase::ShelfHome,
              [play] { play->OnButtonHome(); });
  rt::Object* hint = ShelfButton(rt, canvas, "PbHint", slot(1), pos, size, "Sprite/Mahjong/MainMenu/pbp_hint",
                                 Phrase::ShelfHint, [play] { play->OnHint(); });
  rt::Object* reshuffle =
      ShelfButton(rt, canvas, "PbReshuffle", slot(2), pos, size, "Sprite/Mahjong/MainMenu/pbp_reshuffle",
                  Phrase::ShelfShuffle, [play] { play->OnReshuffle(); });
  // The hint counter sits in a badge at the top right corner of its button; the
  // reshuffle counter stays empty until a reshuffle, so it gets an outline, not a badge.
  rt::Object* badge = UiObject(rt, hint, "Badge", {1, 0}, {-6, 6}, {80, 80});
  badge->AddComponent<rt::UIImage>()->sprite = rt.LoadSprite("Sprite/Mahjong/MainMenu/badge");
  for (rt::Object* b : {hint, reshuffle}) {
    auto* t = Text(rt, b, "Text", {1, 0}, {-6, 4}, {80, 80}, 44, kCream);
    t->bold = true;
    t->outline = kRim;
  }
  // The shown button is the current state; pressing it switches to the other.
  ShelfButton(rt, canvas, "PbSoundOn", slot(3), pos, size, "Sprite/Mahjong/MainMenu/pbp_sound_on",
              Phrase::ShelfSound, [play] { play->OnButtonSound(false); });
  ShelfButton(rt, canvas, "PbSoundOff", slot(3), pos, size, "Sprite/Mahjong/MainMenu/pbp_sound_off",
              Phrase::ShelfMuted, [play] { play->OnButtonSound(true); });
}

// A centred end panel: shade and the framed board whose ribbon carries the heading; returns its canvas.
rt::Object* BuildPanel(rt::Runtime& rt, rt::Object* panel, const std::string& frame) {
  rt::Object* canvas = CanvasObject(rt, panel, 10);
  rt::Object* shade = rt.CreateObject("Shade", canvas);
  shade->AddComponent<rt::RectTransform>()->Stretch();
  shade->AddComponent<rt::UIImage>()->color = {0.1f, 0.06f, 0.02f, 0.45f};
  rt::Object* f = UiObject(rt, canvas, "FrameImage", {0.5f, 0.5f}, {0, 0}, {820, 860});
  auto* img = f->AddComponent<rt::UIImage>();
  img->sprite = rt.LoadSprite(frame);
  img->blocksInput = true;
  return canvas;
}

void BuildPanels(rt::Runtime& rt, play::PlayController* play) {
  rt::Object* root = rt.CreateObject("FinalPanel");

  rt::Object* pass = rt.CreateObject("FinalPass", root);
  rt::Object* pc = BuildPanel(rt, pass, "Sprite/Mahjong/MainMenu/done_clear");
  Say(Text(rt, pc, "TimeCaption", {0.5f, 0.5f}, {0, -175}, {600, 60}, 42, kInk), Phrase::PanelYourTime)->bold = true;
  Text(rt, pc, "FinalText", {0.5f, 0.5f}, {0, -75}, {600, 140}, 124, {0.9f, 0.42f, 0.12f, 1})->bold = true;
  // The bonus round's lines, one at a time over the cards' row; BonusOffer places and shows them.
  const std::pair<const char*, Phrase> bonusLines[] = {{"BonusCaption", Phrase::BonusTurnACard},
                                                       {"BonusRewardHint", Phrase::BonusWonHint},
                                                       {"BonusRewardWinnable", Phrase::BonusWonWinnable}};
  for (const auto& [line, words] : bonusLines) {
    rt::UIText* t = Say(Text(rt, pc, line, {0.5f, 0.5f}, {0, -640}, {980, 80}, 52, kCream), words);
    t->bold = true;
    t->outline = kRim;
    t->gameObject()->SetActive(false);
  }
  WideButton(rt, pc, "PbNext", {0, 95}, {700, 130}, "Sprite/Mahjong/MainMenu/done_next", Phrase::PanelNext,
             [play] { play->OnButtonNext(); });
  WideButton(rt, pc, "PbAgain", {-180, 255}, {340, 130}, "Sprite/Mahjong/MainMenu/done_again", Phrase::PanelAgain,
             [play] { play->OnButtonAgain(); });
  WideButton(rt, pc, "PbHome", {180, 255}, {340, 130}, "Sprite/Mahjong/MainMenu/done_home", Phrase::PanelHome,
             [play] { play->OnButtonHome(); });

  // Under the time: a new best, or why a game helped by undo keeps the old one.
  rt::UIText* record = Say(Text(rt, pc, "NoteRecord", {0.5f, 0.5f}, {0, 8}, {700, 48}, 44, {0.85f, 0.2f, 0.1f, 1}),
                           Phrase::NewRecord);
  record->bold = true;
  rt::UIText* undone = Say(Text(rt, pc, "NoteUndo", {0.5f, 0.5f}, {0, 8}, {760, 44}, 34, kInk),
                           Phrase::UndoKeepsBest);
  for (rt::UIText* note : {record, undone}) note->gameObject()->SetActive(false);

  rt::Object* over = rt.CreateObject("GameOver", root);
  rt::Object* oc = BuildPanel(rt, over, "Sprite/Mahjong/MainMenu/done_over");
  auto* sub = Say(Text(rt, oc, "SubText", {0.5f, 0.5f}, {0, -110}, {660, 160}, 56, kInk),
                  Phrase::PanelNoPair);
  sub->bold = true;
  WideButton(rt, oc, "PbAgain", {0, 95}, {700, 130}, "Sprite/Mahjong/MainMenu/over_again", Phrase::PanelTryAgain,
             [play] { play->OnButtonAgain(); });
  WideButton(rt, oc, "PbHome", {0, 255}, {700, 130}, "Sprite/Mahjong/MainMenu/over_home", Phrase::PanelHome,
             [play] { play->OnButtonHome(); });
}

// Over the whole board while paused, so a paused game shows nothing to think about; a tap
// anywhere but a button goes on.
void BuildPauseSheet(rt::Runtime& rt, play::PlayController* play) {
  // Found by name and hidden by the controller until a pause.
  rt::Object* canvas = CanvasObject(rt, rt.CreateObject("PauseSheet"), 20);
  rt::Object* shade = rt.CreateObject("Shade", canvas);
  shade->AddComponent<rt::RectTransform>()->Stretch();
  auto* img = shade->AddComponent<rt::UIImage>();
  img->color = {0.07f, 0.13f, 0.08f, 1};
  img->blocksInput = true;
  shade->AddComponent<rt::UIButton>()->onClick = [play] { play->OnButtonResume(); };
  auto* title = Say(Text(rt, canvas, "Title", {0.5f, 0.5f}, {0, -430}, {900, 140}, 120, kCream), Phrase::PausedTitle);
  title->bold = true;
  title->outline = kRim;
  Say(Text(rt, canvas, "SubText", {0.5f, 0.5f}, {0, -310}, {980, 70}, 52, kCream),
      Phrase::PausedGoOn);
  const std::string folder = "Sprite/Mahjong/MainMenu/";
  WideButton(rt, canvas, "PbResume", {0, -140}, {700, 130}, folder + "pause_resume", Phrase::PauseResume,
             [play] { play->OnButtonResume(); });
  WideButton(rt, canvas, "PbUndo", {0, 20}, {700, 130}, folder + "pause_undo", Phrase::PauseUndo,
             [play] { play->OnButtonUndo(); });
  WideButton(rt, canvas, "PbAgain", {-180, 180}, {340, 130}, folder + "done_again", Phrase::PanelAgain,
             [play] { play->OnButtonAgain(); });
  WideButton(rt, canvas, "PbHome", {180, 180}, {340, 130}, folder + "done_home", Phrase::PanelHome,
             [play] { play->OnButtonHome(); });
}

}  // namespace

void BuildMainGameHud(rt::Runtime& rt) {
  auto* play = rt.CreateObject("PlayScript")->AddComponent<play::PlayController>();
  const auto& choice = rt.State<game::Choice>();
  play->LevelCellText = ShownLevelName(choice.SelDiff, choice.SelLevel, ChineseScreens(rt));
  BuildCamera(rt, play);

  rt::Object* menu = rt.CreateObject("MenuPanel");
  rt::Object* canvas = CanvasObject(rt, menu, 1);
  BuildTopBar(rt, canvas);
  BuildBottomBar(rt, canvas, play);
  // Shown over the board, once, when a winnable-deals board can no longer be cleared.
  rt::UIText* notice = Say(Text(rt, canvas, "TextNotice", {0.5f, 0.5f}, {0, -330}, {980, 90}, 50, kCream),
                           Phrase::NoticeNoClear);
  notice->bold = true;
  notice->outline = kRim;
  notice->gameObject()->SetActive(false);
  // What the last board's bonus card gave this one; the play controller shows the one that holds.
  for (const auto& [name, words] : {std::pair{"TextBonusHint", Phrase::BonusNoteHint},
                                    std::pair{"TextBonusWinnable", Phrase::BonusNoteWinnable}}) {
    rt::UIText* bonus = Say(Text(rt, canvas, name, {0.5f, 0.5f}, {0, -420}, {980, 80}, 46, kCream), words);
    bonus->bold = true;
    bonus->outline = kRim;
    bonus->gameObject()->SetActive(false);
  }
  FrameCamera(rt);
  BuildPanels(rt, play);
  BuildPauseSheet(rt, play);

  rt::Object* cards = rt.CreateObject("Bonus");
  cards->AddComponent<bonus::BonusScript>();
  cards->AddComponent<bonus::BonusOffer>();
  rt.CreateObject("TextProc")->AddComponent<play::TextProc>();
  rt.CreateObject("FinalProc")->AddComponent<play::FinalProc>();
  rt.CreateObject("SpecialEffects")->AddComponent<play::EffectsSpawner>();
}

}  // namespace content
