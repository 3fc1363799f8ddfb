// MenuScreen: picks the board, asks for the menu's ads, opens and closes the help.
#include "screens/start/menu_screen.h"

#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace start {
namespace {

constexpr float kPlayLock = 1.75f;
constexpr float kHelpLock = 0.75f;

// Missing scene pieces are a content fault: say so, and carry on without them.
rt::Object* FindOrSay(rt::Runtime& rt, const std::string& path) {
  rt::Object* o = rt.Find(path);
  if (!o) core::Log("Menu: " + path + " not found");
  return o;
}

void UseChinesePicture(rt::Object* o, rt::Runtime& rt, const std::string& sprite) {
  if (!o) return;
  if (auto* img = o->GetComponent<rt::UIImage>()) img->sprite = rt.LoadSprite(sprite);
}

void ShowWinnableLabel(rt::Runtime& rt, const std::string& label) {
  rt::Object* o = FindOrSay(rt, "MenuGroup/Canvas/ButtonWinnable/Label");
  if (auto* text = o ? o->GetComponent<rt::UIText>() : nullptr) text->SetText(label);
}

}  // namespace

void MenuScreen::Start() {
  auto& s = runtime().State<game::AdRequests>();
  s.InterstitialReloadFlag = true;
  s.BannerViewReloadFlag = true;

  language = runtime().State<game::Choice>().language;
  core::Log("Lang = " + language);

  rt::Runtime& rt = runtime();
  rt::Object* title = FindOrSay(rt, "MenuGroup/Canvas/Title");
  if (language == "Chinese") UseChinesePicture(title, rt, "Menu/title_zh");

  HelpDialog = FindOrSay(rt, "MenuGroup/Canvas/HelpImage");
  if (language == "Chinese") UseChinesePicture(HelpDialog.get(), rt, "Menu/help_zh");
  if (HelpDialog) HelpDialog->SetActive(false);

  MainPage = 0;
  ShowWinnableLabel(rt, WinnableLabel());
}

std::string MenuScreen::WinnableLabel() const {
  const bool on = runtime().State<game::Choice>().WinnableDeals;
  if (language == "Chinese") return on ? "必胜牌局：开" : "必胜牌局：关";
  return on ? "Winnable deals: on" : "Winnable deals: off";
}

void MenuScreen::OnButtonWinnable() {
  if (MainPage != 0 || KeyBusyTime > 0) return;
  bool& on = runtime().State<game::Choice>().WinnableDeals;
  on = !on;
  runtime().store().SetInt(kWinnableDealsKey, on ? 1 : 0);
  core::Log(std::string("Winnable deals ") + (on ? "on" : "off"));
  ShowWinnableLabel(runtime(), WinnableLabel());
}

void MenuScreen::Update() {
  if (KeyBusyTime >= 0) KeyBusyTime -= runtime().deltaTime();
  if (runtime().input().escapeDown) runtime().Quit();
}

void MenuScreen::OnGUI() {
  if (!runtime().input().pointerDown || MainPage == 0 || KeyBusyTime > 0) return;
  if (HelpDialog) HelpDialog->SetActive(false);
  KeyBusyTime = kHelpLock;
  MainPage = 0;
}

void MenuScreen::OnButtonPlay(int idx) {
  if (KeyBusyTime > 0) return;
  KeyBusyTime = kPlayLock;
  auto& m = runtime().State<game::Choice>();
  if (idx == 0) {
    m.SelLevel = 0;
    m.SelDiff = 0;
  } else if (idx == 1) {
    m.SelLevel = 1;
    m.SelDiff = 0;
  } else {
    m.SelLevel = runtime().random().Range(0, 16);
    m.SelDiff = 1;
  }
  runtime().State<game::AdRequests>().InterstitialShowFlag = true;
  runtime().LoadScene("MainGame");
}

void MenuScreen::OnButtonHelp() {
  if (MainPage != 0 || KeyBusyTime > 0) return;
  if (HelpDialog) HelpDialog->SetActive(true);
  KeyBusyTime = kHelpLock;
  MainPage = 4;
}

}  // namespace start
