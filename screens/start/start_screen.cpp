// StartScreen: language rule, countdown to the menu, and the scheduler's per-frame step machine.
#include "screens/start/start_screen.h"

#include "game/state.h"
#include "engine/core/log.h"
#include "services/ads/ads_house.h"
#include "engine/runtime/runtime.h"

namespace start {

// Works out the interface language, counts down to the menu and carries out the ad requests that
// screens leave as flags in game::AdRequests. When idle, Update turns at most one flag into
// StepCount, and RunStep acts on it in the same frame. The reloads of the interstitial and the
// bottom banner drop the old ad, wait on StepTime and request the new one in a later frame. Other
// flags stay raised until the machine is idle again.
std::string InterfaceLanguage(const std::string& systemLanguage) {
  if (systemLanguage == "ChineseTraditional" || systemLanguage == "ChineseSimplified") return "Chinese";
  return systemLanguage;
}

void StartScreen::Awake() {
  runtime().DontDestroyOnLoad(gameObject());
  runtime().State<game::Choice>().language = InterfaceLanguage(runtime().device().systemLanguage);
}

void StartScreen::Start() {
  // A client supplied by the scene is kept; the house client is the fallback.
  if (!client) client = std::make_shared<rt::ads::HouseAdsClient>(runtime(), rt::ads::HouseAdsOptions{});
  client->SetiOSAppPauseOnBackground(true);
  client->Initialize(APPID);
}

void StartScreen::OpenMenu() { runtime().LoadScene("Menu"); }

void StartScreen::Update() {
  // CloseBanner just clears the flag; the hiding happens here on the next frame, and the banner
  // object is kept.
  if (!BannerViewExistFlag && bannerView) bannerView->Hide();
  // The window may change shape at any frame; the end panels read it when they stand.
  runtime().State<game::AdRequests>().BannerRoom = client ? client->SmartBannerHeightInPixels() : 0.0f;

  if (StartTime > 0) {
    StartTime -= runtime().deltaTime();
    // StartTime passes zero once, and the outer test then fails, so the menu is opened by this
    // countdown a single time.
    if (StartTime <= 0) OpenMenu();
    else runtime().WantFrameAt(runtime().time() + StartTime);  // the menu on time, not at the next idle look
  }

  if (StepCount == AdStep::Idle) TakeRequest();
  // Runs before RunStep, so a wait set there starts counting in the next frame. With frames of
  // 0.04 s, 0.1 becomes 0.06, 0.02, -0.02, and the step goes on in the third.
  if (StepTime >= 0) StepTime -= runtime().deltaTime();
  RunStep();
}

// One flag per idle frame, in a fixed order; the rest wait.
void StartScreen::TakeRequest() {
  auto& s = runtime().State<game::AdRequests>();
  const std::pair<bool*, AdStep> order[] = {
      {&s.InterstitialShowFlag, AdStep::ShowInterstitial},    {&s.InterstitialReloadFlag, AdStep::ReloadInterstitial}, {&s.InterstitialCloseFlag, AdStep::CloseInterstitial},
      {&s.BannerViewReloadFlag, AdStep::ReloadBanner},    {&s.BannerViewCloseFlag, AdStep::CloseBanner},    {&s.MidBannerViewReloadFlag, AdStep::ReloadMidBanner},
      {&s.MidBannerViewCloseFlag, AdStep::CloseMidBanner},
  };
  for (const auto& [flag, step] : order)
    if (*flag) {
      *flag = false;
      // The flag is lowered before the step runs, so a request raised again meanwhile is kept for
      // a later turn.
      StepCount = step;
      return;
    }
}

void StartScreen::RunStep() {
  switch (StepCount) {
    case AdStep::ShowInterstitial:
      ShowInterstitial();
      StepCount = AdStep::Idle;
      break;
    case AdStep::ReloadInterstitial:
    case AdStep::CloseInterstitial:
      StepTime = 0.1f;
      if (interstitial) {
        interstitial->Destroy();
        interstitial.reset();
      }
      core::Log("Reload  Interstitial ");
      // Reload and close share the teardown; StepCount still holds the step that came in and
      // decides whether a new request follows.
      StepCount = StepCount == AdStep::ReloadInterstitial ? AdStep::RequestInterstitialLater : AdStep::Idle;
      break;
    case AdStep::RequestInterstitialLater:
      if (StepTime > 0) break;
      StepCount = AdStep::Idle;
      RequestInterstitial();
      break;
    case AdStep::ReloadBanner:
      StepTime = 0.1f;
      if (bannerView) {
        bannerView->Destroy();
        bannerView.reset();
        BannerViewExistFlag = false;
      }
      StepCount = AdStep::RequestBannerLater;
      break;
    case AdStep::RequestBannerLater:
      if (StepTime > 0) break;
      StepCount = AdStep::Idle;
      RequestBanner();
      break;
    case AdStep::CloseBanner:
      StepTime = 0.1f;
      BannerViewExistFlag = false;
      StepCount = AdStep::Idle;
      break;
    case AdStep::ReloadMidBanner:
      StepTime = 0.1f;
      StepCount = AdStep::MidBannerSettles;
      break;
    case AdStep::MidBannerSettles:
      if (StepTime > 0) break;
      StepCount = AdStep::Idle;
      break;
    case AdStep::CloseMidBanner:
      StepTime = 0.1f;
      StepCount = AdStep::Idle;
      break;
    default:
      break;
  }
}

}  // namespace start
