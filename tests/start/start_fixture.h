// A runtime with the start screen, the menu and a stand-in play screen, stepped at a fixed frame time.
#pragma once
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/content.h"
#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/headless/headless.h"
#include "services/ads/ads_house.h"
#include "engine/runtime/ui.h"
#include "screens/start/menu_screen.h"
#include "screens/start/start_screen.h"

namespace starttest {

// 1/64 s: exact in binary, so 0.75 s is 48 frames and 1.75 s is 112.
inline constexpr float kDt = 1.0f / 64.0f;

// What the play controller does for the scheduler when a game starts; counts the taps it sees.
class StandInPlay : public rt::Component {
 public:
  void Start() override { runtime().State<game::AdRequests>().BannerViewCloseFlag = true; }
  void Update() override {
    if (runtime().input().pointerDown) ++taps;
  }
  int taps = 0;
};

class StartFixture : public test_support::GameTest {
 protected:
  StartFixture() : GameTest(kDt) { rt.random().Seed(7); }

  // Registers the screens; `withGame` adds a stand-in "MainGame".
  void Register(bool withGame = true, content::Options opt = {}) {
    rt.device().systemLanguage = language;
    content::RegisterMenuResources(rt);
    rt.RegisterScene("Start", [opt](rt::Runtime& r) { content::BuildStartScene(r, opt); });
    rt.RegisterScene("Menu", [](rt::Runtime& r) { content::BuildMenuScene(r); });
    if (withGame)
      rt.RegisterScene("MainGame", [](rt::Runtime& r) { r.CreateObject("Scripts")->AddComponent<StandInPlay>(); });
  }

  // Boots on the start screen with a house client whose loads take `loadDelay`.
  void Boot(float loadDelay = 0.25f, bool withGame = true) {
    Register(withGame);
    rt.LoadSceneNow("Start");
    rt::ads::HouseAdsOptions o;
    o.loadDelay = loadDelay;
    house = std::make_shared<rt::ads::HouseAdsClient>(rt, o);
    script()->client = house;
  }


  // Presses the middle of a UI object and runs that frame.
  void Tap(const std::string& path) {
    rt::Object* o = rt.Find(path);
    ASSERT_NE(o, nullptr) << path;
    rt::Rect r;
    ASSERT_TRUE(rt::ComputeUIRect(*o, static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight()), &r));
    rt.PressPointer(r.center());
    Step();
  }

  start::StartScreen* script() const {
    rt::Object* o = rt.Find("StartScript");
    return o ? o->GetComponent<start::StartScreen>() : nullptr;
  }
  start::MenuScreen* menu() const {
    rt::Object* o = rt.Find("MenuGroup");
    return o ? o->GetComponent<start::MenuScreen>() : nullptr;
  }

  std::string language = "English";
  std::shared_ptr<rt::ads::HouseAdsClient> house;
};

}  // namespace starttest
