// StartScreen: language rule, countdown to the menu, and the scheduler's per-frame step machine.
#include "screens/start/start_screen.h"

#include "game/state.h"
#include "engine/core/log.h"
#include "services/ads/ads_house.h"
#include "engine/runtime/runtime.h"

namespace start {

std::string InterfaceLanguage(const std::string& systemLanguage) {
  if (systemLanguage == "ChineseTraditional" || systemLanguage == "ChineseSimplified") return "Chinese";
  return systemLanguage;
}

void StartScreen::Awake() {
  runtime().DontDestroyOnLoad(gameObject());
  runtime().State<game::Choice>().language = InterfaceLanguage(runtime().device().systemLanguage);
}

void StartScreen::Start() {
  if (!client) client = std::make_shared<rt::ads::HouseAdsClient>(runtime(), rt::ads::HouseAdsOptions{});
  client->SetiOSAppPauseOnBackground(true);
  client->Initialize(APPID);
}

void StartScreen::DealBoard() { runtime().LoadScene("Menu"); }

void StartScreen::Update() {
  if (!BannerViewExistFlag && bannerView) bannerView->Hide();

  if (StartTime > 0) {
    StartTime -= runtime().deltaTime();
    if (StartTime <= 0) DealBoard();
  }

  if (StepCount == 0) TakeRequest();
  if (StepTime >= 0) StepTime -= runtime().deltaTime();
  RunStep();
}

// One flag per idle frame, in a fixed order; the rest wait.
void StartScreen::TakeRequest() {
  auto& s = runtime().State<game::AdRequests>();
  const std::pair<bool*, int> order[] = {
      {&s.InterstitialShowFlag, 2000},    {&s.InterstitialReloadFlag, 2100}, {&s.InterstitialCloseFlag, 2200},
      {&s.BannerViewReloadFlag, 3100},    {&s.BannerViewCloseFlag, 3200},    {&s.MidBannerViewReloadFlag, 5100},
      {&s.MidBannerViewCloseFlag, 5200},
  };
  for (const auto& [flag, step] : order)
    if (*flag) {
      *flag = false;
      StepCount = step;
      return;
    }
}

void StartScreen::RunStep() {
  switch (StepCount) {
    case 2000:
      ShowInterstitial();
      StepCount = 0;
      break;
    case 2100:
    case 2200:
      StepTime = 0.1f;
      if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
      }
      core::Log("Reload  Interstitial ");
      StepCount = StepCount == 2100 ? 2101 : 0;
      break;
    case 2101:
      if (StepTime > 0) break;
      StepCount = 0;
      RequestInterstitial();
      break;
    case 3100:
      StepTime = 0.1f;
      if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
        BannerViewExistFlag = false;
      }
      StepCount = 3101;
      break;
    case 3101:
      if (StepTime > 0) break;
      StepCount = 0;
      RequestBanner();
      break;
    case 3200:
      StepTime = 0.1f;
      BannerViewExistFlag = false;
      StepCount = 0;
      break;
    case 5100:
      StepTime = 0.1f;
      StepCount = 5101;
      break;
    case 5101:
      if (StepTime > 0) break;
      StepCount = 0;
      break;
    case 5200:
      StepTime = 0.1f;
      StepCount = 0;
      break;
    default:
      break;
  }
}

}  // namespace start
