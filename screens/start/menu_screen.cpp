// MenuScreen: picks the board, asks for the menu's ads, opens and closes the help.
#include "screens/start/menu_screen.h"

#include <algorithm>

#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace start {

// Runs the main menu: it shows title and help in the interface language, asks for ads, flips two
// stored switches, moves a keyboard frame over the buttons and starts a board. The switches live
// in game::Choice, and ReadStoredSwitches must fill them before Start if the labels are to show
// the stored state, because Start reads Choice and not the store. MainPage and KeyBusyTime gate
// the input, and closing the help resets the first and rearms the second. Play writes the board
// into the same Choice, raises an ad request and loads the game scene.
void ReadStoredSwitches(rt::Runtime& rt) {
  auto& choice = rt.State<game::Choice>();
  choice.WinnableDeals = rt.store().GetInt(kWinnableDealsKey, 0) == 1;
  choice.FallingTiles = rt.store().GetInt(kFallingTilesKey, 0) == 1;
}
namespace {

// Seconds for which KeyBusyTime refuses further presses after a play press, and below it after the
// help opens or closes.
constexpr float kPlayLock = 1.75f;
constexpr float kHelpLock = 0.75f;

// Missing scene pieces are a content fault: say so, and carry on without them.
rt::Object* FindOrSay(rt::Runtime& rt, const std::string& path) {
  rt::Object* o = rt.Find(path);
  if (!o) core::Log("Menu: " + path + " not found");
  return o;
}

void UseChinesePicture(rt::Object* o, rt::Runtime& rt, const std::string& sprite) {
  // FindOrSay has already logged a missing object, so null is simply passed over here.
  if (!o) return;
  if (auto* img = o->GetComponent<rt::UIImage>()) img->sprite = rt.LoadSprite(sprite);
}

void ShowLabel(rt::Runtime& rt, const std::string& button, const std::string& label) {
  rt::Object* o = FindOrSay(rt, "MenuGroup/Canvas/" + button + "/Label");
  if (auto* text = o ? o->GetComponent<rt::UIText>() : nullptr) text->SetText(label);
}

// Flips a menu switch, remembers it under `key` and logs "<what> on|off".
void FlipSwitch(rt::Runtime& rt, bool& on, const char* key, const std::string& what) {
  // The reference points into game::Choice, so the running state and the store change together.
  on = !on;
  rt.store().SetInt(key, on ? 1 : 0);
  core::Log(what + (on ? " on" : " off"));
}

}  // namespace

void MenuScreen::Start() {
  // These are requests, not calls: StartScreen takes one flag per idle frame, the interstitial
  // reload before the banner reload. Edge and gap are read when the banner is requested, so they
  // are set here along with the flags.
  auto& s = runtime().State<game::AdRequests>();
  s.InterstitialReloadFlag = true;
  s.BannerViewReloadFlag = true;
  s.BannerOnTop = false;
  s.BannerEdgeGap = 0;

  // StartScreen::Awake wrote this value, already reduced so that both Chinese variants read
  // "Chinese".
  language = runtime().State<game::Choice>().language;
  core::Log("Lang = " + language);

  rt::Runtime& rt = runtime();
  rt::Object* title = FindOrSay(rt, "MenuGroup/Canvas/Title");
  if (language == "Chinese") UseChinesePicture(title, rt, "Menu/title_zh");

  HelpDialog = FindOrSay(rt, "MenuGroup/Canvas/HelpImage");
  if (language == "Chinese") UseChinesePicture(HelpDialog.get(), rt, "Menu/help_zh");
  // The picture is fetched first and hidden afterwards; OnButtonHelp later shows it through the
  // kept reference.
  if (HelpDialog) HelpDialog->SetActive(false);

  MainPage = 0;
  ShowLabel(rt, "ButtonWinnable", WinnableLabel());
  ShowLabel(rt, "ButtonFalling", FallingLabel());
}

std::string MenuScreen::WinnableLabel() const {
  return runtime().State<game::Choice>().WinnableDeals ? WinnableLabels.on : WinnableLabels.off;
}

void MenuScreen::OnButtonWinnable() {
  // The switches answer on the menu page alone, and not while a lock from opening or closing the
  // help still runs.
  if (MainPage != 0 || KeyBusyTime > 0) return;
  FlipSwitch(runtime(), runtime().State<game::Choice>().WinnableDeals, kWinnableDealsKey, "Winnable deals");
  ShowLabel(runtime(), "ButtonWinnable", WinnableLabel());
}

std::string MenuScreen::FallingLabel() const {
  return runtime().State<game::Choice>().FallingTiles ? FallingLabels.on : FallingLabels.off;
}

void MenuScreen::OnButtonFalling() {
  if (MainPage != 0 || KeyBusyTime > 0) return;
  FlipSwitch(runtime(), runtime().State<game::Choice>().FallingTiles, kFallingTilesKey, "Falling tiles");
  ShowLabel(runtime(), "ButtonFalling", FallingLabel());
}

void MenuScreen::Update() {
  // Counts down until it falls below zero and then stops. In frames of 0.25 s a lock of 0.75 goes
  // 0.5, 0.25, 0, -0.25; the guards test for more than 0, so input is free again at 0.
  if (KeyBusyTime >= 0) KeyBusyTime -= runtime().deltaTime();
  if (runtime().input().escapeDown) runtime().Quit();
  TakeKeys();
}

namespace {
// Top to bottom, as the menu shows them.
constexpr const char* kKeyButtons[] = {"ButtonEasy",     "ButtonHard",   "ButtonRandom",
                                       "ButtonHelp",     "ButtonWinnable", "ButtonFalling"};
// Must equal the number of names above: it limits KeyFocus to 0 to 5, which then indexes the array
// unchecked.
constexpr int kKeyButtonCount = 6;
}  // namespace

void MenuScreen::TakeKeys() {
  const rt::InputState& in = runtime().input();
  const bool press = in.KeyDown("Return") || in.KeyDown("Space");
  if (MainPage != 0) {
    // The help closes from the keyboard as it does from a tap.
    if (press && KeyBusyTime <= 0) {
      if (HelpDialog) HelpDialog->SetActive(false);
      KeyBusyTime = kHelpLock;
      MainPage = 0;
    }
    // Leaves even when the press was refused, so a key that closes the help cannot also press the
    // framed button behind it.
    return;
  }
  // With no frame up, a key of either direction frames the first button. After that the index
  // stops at both ends and does not wrap: Down on 5 stays at 5.
  const int before = KeyFocus;
  if (in.KeyDown("Down") || in.KeyDown("Right") || in.KeyDown("Tab"))
    KeyFocus = KeyFocus < 0 ? 0 : std::min(KeyFocus + 1, kKeyButtonCount - 1);
  if (in.KeyDown("Up") || in.KeyDown("Left")) KeyFocus = KeyFocus < 0 ? 0 : std::max(KeyFocus - 1, 0);
  // Comes after the arrow keys, so pointer movement in the same frame wins and removes the frame.
  if (in.pointerMoved) KeyFocus = -1;
  if (KeyFocus != before) ShowKeyFocus();
  // The focus is already updated here, so Down and Return in one frame press the newly framed
  // button.
  if (!press || KeyFocus < 0) return;
  rt::Object* o = runtime().Find(std::string("MenuGroup/Canvas/") + kKeyButtons[KeyFocus]);
  auto* b = o ? o->GetComponent<rt::UIButton>() : nullptr;
  if (b && b->onClick) {
    auto click = b->onClick;  // the handler may load the next screen
    click();
  }
}

// The frame stands behind the framed button, a little larger, where the button is.
void MenuScreen::ShowKeyFocus() {
  rt::Object* frame = runtime().Find("MenuGroup/Canvas/KeyFocus");
  if (!frame) return;
  rt::Object* o = KeyFocus >= 0 ? runtime().Find(std::string("MenuGroup/Canvas/") + kKeyButtons[KeyFocus]) : nullptr;
  auto* to = o ? o->GetComponent<rt::RectTransform>() : nullptr;
  auto* fr = frame->GetComponent<rt::RectTransform>();
  // The frame is hidden when no button is focused, or when either object lacks the rectangle to
  // copy.
  frame->SetActive(to && fr);
  if (!to || !fr) return;
  fr->anchorMin = to->anchorMin;
  fr->anchorMax = to->anchorMax;
  fr->pivot = to->pivot;
  fr->anchoredPosition = to->anchoredPosition;
  fr->sizeDelta = to->sizeDelta + core::Vec2(36, 36);
}

void MenuScreen::OnGUI() {
  // The lock set by OnButtonHelp keeps the tap that opened the help from closing it again at once.
  if (!runtime().input().pointerDown || MainPage == 0 || KeyBusyTime > 0) return;
  if (HelpDialog) HelpDialog->SetActive(false);
  KeyBusyTime = kHelpLock;
  MainPage = 0;
}

void MenuScreen::OnButtonPlay(int idx) {
  if (KeyBusyTime > 0) return;
  // Locks before the scene load, so a second press within 1.75 s cannot choose another board.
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
  // StartScreen survives the scene change, so it can still serve this flag after the menu is gone.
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
