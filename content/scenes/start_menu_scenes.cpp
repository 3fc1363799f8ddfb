// The start screen (splash, the resident StartScreen and its ads client) and the menu scene.
#include <functional>

#include "content/art/art.h"
#include "content/scenes/parts.h"
#include "content/scenes/screen_art.h"
#include "content/strings/strings.h"
#include "screens/decor/camera_proc.h"
#include "screens/decor/remove_proc.h"
#include "screens/decor/rotators.h"
#include "screens/decor/style_animation.h"
#include "screens/decor/title_animation.h"
#include "game/state.h"
#include "services/ads/ads_house.h"
#include "services/ads/ads_settings.h"
#include "engine/runtime/render.h"
#include "engine/runtime/ui.h"
#include "screens/start/menu_screen.h"
#include "screens/start/start_screen.h"

namespace content {
namespace {

using core::Vec2;
using core::Vec3;
using core::Vec4;
using content::Phrase;

const Vec4 kSky{0.55f, 0.78f, 0.52f, 1};
const Vec4 kButtonText{1.0f, 0.99f, 0.94f, 1};
const Vec4 kButtonRim{0.24f, 0.14f, 0.08f, 0.85f};
constexpr float kLabelMargin = 20;  // reference pixels each side of a label

rt::Object* MakeCamera(rt::Runtime& rt) {
  rt::Object* cam = rt.CreateObject("Main Camera");
  cam->SetPosition({0, 0, -10});
  auto* c = cam->AddComponent<rt::Camera>();
  c->isMain = true;
  c->fieldOfView = 60;
  c->clearColor = kSky;
  return cam;
}

rt::Object* UIObject(rt::Runtime& rt, const std::string& name, rt::Object* parent) {
  rt::Object* o = rt.CreateObject(name, parent);
  o->AddComponent<rt::RectTransform>();
  return o;
}

rt::Object* WorldSprite(rt::Runtime& rt, const std::string& name, rt::Object* parent, const std::string& sprite,
                        Vec3 pos, Vec3 euler) {
  rt::Object* o = rt.CreateObject(name, parent);
  o->SetPosition(pos);
  o->SetEulerAngles(euler);
  if (!sprite.empty()) o->AddComponent<rt::SpriteRenderer>()->sprite = rt.LoadSprite(sprite);
  return o;
}

// A garden picture standing far behind everything the camera shows.
void Backdrop(rt::Runtime& rt, rt::Object* parent) {
  rt::Object* o = WorldSprite(rt, "Backdrop", parent, "General/Backdrop", {0, 0, 6}, {0, 0, 0});
  o->GetComponent<rt::SpriteRenderer>()->sortingOrder = -100;
}

// A raised button whose picture holds its icon at the left; the label, in the
// interface language, fills the rest.
void MenuButton(rt::Runtime& rt, rt::Object* canvas, const std::string& name, const std::string& sprite,
                const std::string& label, rt::FontKind font, Vec2 anchor, Vec2 size, std::function<void()> onClick) {
  rt::Object* b = UIObject(rt, name, canvas);
  b->GetComponent<rt::RectTransform>()->Place(anchor, {0, 0}, size);
  b->AddComponent<rt::UIImage>()->sprite = rt.LoadSprite(sprite);
  b->AddComponent<rt::UIButton>()->onClick = std::move(onClick);
  // Centred on the whole button, clear of the icon.
  rt::Object* t = UIObject(rt, "Label", b);
  t->GetComponent<rt::RectTransform>()->Place({0.5f, 0.5f}, {0, -size.y * 0.04f}, {size.x - 2 * kLabelMargin, size.y});
  auto* text = t->AddComponent<rt::UIText>();
  text->clearLeft = art::ButtonIconRoom(size.y) - kLabelMargin;
  text->SetText(label);
  text->font = font;
  text->fontSize = size.y * 0.42f;
  text->bold = true;
  text->color = kButtonText;
  text->outline = kButtonRim;
}

// Calls a MenuScreen handler if the menu is still there when the button is pressed.
std::function<void()> OnMenu(rt::Object* group, std::function<void(start::MenuScreen&)> fn) {
  rt::ObjectRef ref = group;
  return [ref, fn] {
    if (!ref) return;
    if (auto* m = ref->GetComponent<start::MenuScreen>()) fn(*m);
  };
}

// A blossom as three crossed pictures, so a turning one never thins to a line seen edge-on.
rt::Object* CrossedBlossom(rt::Runtime& rt, const std::string& name, rt::Object* group, Vec3 pos, Vec3 euler) {
  rt::Object* o = WorldSprite(rt, name, group, "General/Blossom", pos, euler);
  for (const Vec3 cross : {Vec3{0, 90, 0}, Vec3{90, 0, 0}}) {
    rt::Object* c = rt.CreateObject("Cross", o);
    c->SetLocalEulerAngles(cross);
    c->SetLocalScale({0.85f, 0.85f, 1});
    c->AddComponent<rt::SpriteRenderer>()->sprite = rt.LoadSprite("General/Blossom");
  }
  return o;
}

// World decorations: sunburst behind the title, blossoms, the logo sign and the theme preview at the foot.
void BuildMenuDecor(rt::Runtime& rt, rt::Object* group) {
  Backdrop(rt, group);
  rt::Object* sun = WorldSprite(rt, "Sunburst", group, "General/Sunburst", {0, 3.9f, 1.5f}, {0, 0, 0});
  sun->AddComponent<decor::UifRotate>();

  rt::Object* logo = WorldSprite(rt, "Logo", group, "", {-1.15f, -4.3f, 0}, {70, 0, 0});
  logo->AddComponent<decor::TitleAnimation>();
  WorldSprite(rt, "Card", logo, "", {-1.15f, -4.3f, 0}, {70, 0, 0})->AddComponent<rt::SpriteRenderer>();

  rt::Object* left = CrossedBlossom(rt, "BlossomLeft", group, {-2.1f, 5.0f, 1}, {60, 0, 0});
  left->AddComponent<decor::SelfRotate>();
  rt::Object* right = CrossedBlossom(rt, "BlossomRight", group, {2.1f, 5.0f, 1}, {60, 0, 0});
  right->AddComponent<decor::SelfRotateY>();
  rt::Object* spin = CrossedBlossom(rt, "BlossomSpin", group, {-2.3f, -3.4f, 0}, {0, 0, 0});
  spin->AddComponent<decor::CS_Rotator>();
  rt::Object* leaf = CrossedBlossom(rt, "BlossomTurn", group, {2.35f, -3.3f, 0}, {0, 40, 0});
  leaf->AddComponent<decor::RemoveProc>();

  // The preview flips between themes; the small card beside it echoes the picture.
  rt::Object* holder = WorldSprite(rt, "StylePreview", group, "", {1.5f, -4.3f, 0}, {0, 0, 0});
  rt::Object* preview = WorldSprite(rt, "Preview", holder, "", {1.5f, -4.3f, 0}, {20, 0, 0});
  WorldSprite(rt, "B0", preview, "General/MyStyle0", {1.5f, -4.3f, 0}, {20, 0, 0});
  preview->AddComponent<decor::StyleAnimation>();
  rt::Object* cardd = WorldSprite(rt, "Cardd", holder, "", {0.55f, -4.7f, 0}, {0, 0, 0});
  rt::Object* small = WorldSprite(rt, "Card", cardd, "General/MyStyle0", {0.55f, -4.7f, 0}, {0, 0, 0});
  small->SetLocalScale({0.4f, 0.4f, 1});
}

// The menu's own pictures, in the order its first frame draws them: made in that order,
// the small ones share their atlas page in the same places as when the menu makes them.
// The start screen already holds the backdrop; the help sheet waits for its button.
std::vector<std::shared_ptr<rt::Sprite>> MenuPictures(const rt::Runtime& rt, bool zh) {
  std::vector<std::shared_ptr<rt::Sprite>> out;
  for (const char* path : {"General/Sunburst", "General/Blossom", "General/MyStyle0", zh ? "Menu/title_zh" : "Menu/title",
                           "Menu/button_easy", "Menu/button_hard", "Menu/button_random", "Menu/button_help",
                           "Menu/button_winnable"})
    out.push_back(rt.LoadSprite(path));
  return out;
}

}  // namespace

void BuildStartScene(rt::Runtime& rt, const Options& opt) {
  MakeCamera(rt);
  const std::string lang = start::InterfaceLanguage(rt.device().systemLanguage);
  rt::Object* splash = rt.CreateObject("Splash");
  splash->AddComponent<rt::Canvas>();
  Backdrop(rt, splash);
  rt::Object* logo = UIObject(rt, "Logo", splash);
  logo->GetComponent<rt::RectTransform>()->Place({0.5f, 0.4f}, {0, 0}, {800, 400});
  auto* img = logo->AddComponent<rt::UIImage>();
  img->sprite = rt.LoadSprite(lang == "Chinese" ? "General/logo_zh" : "General/logo_en");
  img->preserveAspect = true;

  // One resident instance for the whole run, even if this scene were built again.
  if (rt.Find("StartScript")) return;
  const rt::ads::AdsSettings ads = rt::ads::LoadAdsSettings(opt.dataDir);
  auto& s = rt.State<game::AdRequests>();
  s.AD_BANNER_ID = ads.bannerId;
  s.AD_INTER_ID = ads.interstitialId;
  s.AD_MIDBANNER_ID = ads.midBannerId;
  s.AD_REWARD_ID = ads.rewardId;
  rt::ads::HouseAdsOptions house;
  house.loadDelay = ads.loadDelay;
  house.enabled = !opt.noAds;
  auto* script = rt.CreateObject("StartScript")->AddComponent<start::StartScreen>();
  script->APPID = ads.appId;
  script->client = std::make_shared<rt::ads::HouseAdsClient>(rt, house);
  // The menu follows the hold; its pictures are made while this screen stands still.
  rt.PrepareAhead(MenuPictures(rt, lang == "Chinese"));
}

void BuildMenuScene(rt::Runtime& rt) {
  rt::Object* cam = MakeCamera(rt);
  cam->AddComponent<decor::CameraProc>();

  rt::Object* group = rt.CreateObject("MenuGroup");
  auto* menu = group->AddComponent<start::MenuScreen>();
  BuildMenuDecor(rt, group);

  rt::Object* canvas = rt.CreateObject("Canvas", group);
  canvas->AddComponent<rt::Canvas>();

  rt::Object* title = UIObject(rt, "Title", canvas);
  title->GetComponent<rt::RectTransform>()->Place({0.5f, 0.17f}, {0, 0}, {920, 288});
  auto* timg = title->AddComponent<rt::UIImage>();
  timg->sprite = rt.LoadSprite("Menu/title");
  timg->preserveAspect = true;

  // Labels follow the interface language the start screen settled.
  const bool zh = ChineseScreens(rt);
  menu->WinnableLabels = {Say(Phrase::MenuWinnableOn, zh), Say(Phrase::MenuWinnableOff, zh)};
  menu->FallingLabels = {Say(Phrase::MenuFallingOn, zh), Say(Phrase::MenuFallingOff, zh)};
  const rt::FontKind font = zh ? rt::FontKind::CJK : rt::FontKind::Latin;
  const Vec2 big{640, 150};
  // The keyboard's frame, behind every button; the menu places it over the one framed.
  rt::Object* focus = UIObject(rt, "KeyFocus", canvas);
  auto* fimg = focus->AddComponent<rt::UIImage>();
  fimg->color = {1.0f, 0.93f, 0.45f, 0.95f};
  fimg->cornerRadius = 48;
  focus->SetActive(false);
  MenuButton(rt, canvas, "ButtonEasy", "Menu/button_easy", Say(Phrase::MenuEasy, zh), font, {0.5f, 0.37f}, big,
             OnMenu(group, [](start::MenuScreen& m) { m.OnButtonPlay(0); }));
  MenuButton(rt, canvas, "ButtonHard", "Menu/button_hard", Say(Phrase::MenuHard, zh), font, {0.5f, 0.46f}, big,
             OnMenu(group, [](start::MenuScreen& m) { m.OnButtonPlay(1); }));
  MenuButton(rt, canvas, "ButtonRandom", "Menu/button_random", Say(Phrase::MenuRandom, zh), font, {0.5f, 0.55f}, big,
             OnMenu(group, [](start::MenuScreen& m) { m.OnButtonPlay(2); }));
  MenuButton(rt, canvas, "ButtonHelp", "Menu/button_help", Say(Phrase::MenuHowToPlay, zh), font, {0.5f, 0.635f},
             {500, 120}, OnMenu(group, [](start::MenuScreen& m) { m.OnButtonHelp(); }));
  // The label is the menu's to write: it shows the switch's state.
  MenuButton(rt, canvas, "ButtonWinnable", "Menu/button_winnable", "", font, {0.5f, 0.71f}, {600, 96},
             OnMenu(group, [](start::MenuScreen& m) { m.OnButtonWinnable(); }));
  // The column keeps above the decorations along the bottom.
  MenuButton(rt, canvas, "ButtonFalling", "Menu/button_winnable", "", font, {0.5f, 0.775f}, {600, 96},
             OnMenu(group, [](start::MenuScreen& m) { m.OnButtonFalling(); }));
  // The longest label, "Winnable deals: off", must keep to one line.
  for (const char* b : {"ButtonWinnable", "ButtonFalling"})
    rt.Find(std::string("MenuGroup/Canvas/") + b + "/Label")->GetComponent<rt::UIText>()->fontSize = 34;

  // Last child: drawn over the buttons, and its do-nothing button keeps the tap
  // that closes it from also pressing a button underneath.
  rt::Object* help = UIObject(rt, "HelpImage", canvas);
  help->GetComponent<rt::RectTransform>()->Stretch(60, 140, 60, 140);
  auto* himg = help->AddComponent<rt::UIImage>();
  himg->sprite = rt.LoadSprite("Menu/help");
  himg->preserveAspect = true;
  help->AddComponent<rt::UIButton>()->onClick = [] {};
}

}  // namespace content
