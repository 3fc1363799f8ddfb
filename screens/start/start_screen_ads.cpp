// StartScreen's advertising operations and event handlers.
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "screens/start/start_screen.h"

namespace start {

using rt::ads::AdPosition;
using rt::ads::AdSize;

namespace {
// Default number-to-text of the log lines: "1", "2.5".
std::string NumberText(double v) { return core::FloatText(static_cast<float>(v)); }
}  // namespace

// Banners, the interstitial and the rewarded ad all send this same request, built anew for each
// load.
rt::ads::AdRequest StartScreen::CreateAdRequest() const {
  return rt::ads::AdRequestBuilder()
      .AddTestDevice("SIMULATOR")
      .AddTestDevice("")
      .AddKeyword("game")
      .SetGender(rt::ads::Gender::Male)
      .SetBirthday({1985, 1, 1})
      .TagForChildDirectedTreatment(false)
      .AddExtra("color_bg", "9B30FF")
      .Build();
}

// The handlers hold a plain pointer to this component, so it must outlive the events;
// DontDestroyOnLoad in Awake keeps it through scene changes. Both banners share these handlers, so
// their log lines do not tell which banner spoke.
void StartScreen::SubscribeBanner(rt::ads::BannerView& b) {
  b.events.loaded = [this] { HandleAdLoaded(); };
  b.events.failedToLoad = [this](const std::string& m) { HandleAdFailedToLoad(m); };
  b.events.opening = [this] { HandleAdOpened(); };
  b.events.closed = [this] { HandleAdClosed(); };
  b.events.leavingApplication = [this] { HandleAdLeftApplication(); };
}

void StartScreen::RequestBanner() {
  if (!client) return;
  // The scheduler has already dropped the old banner by now; this covers a direct call, where the
  // old view would otherwise lose its owner without being told to go.
  if (bannerView) bannerView->Destroy();
  const auto& s = runtime().State<game::AdRequests>();
  bannerView = client->CreateBanner(s.AD_BANNER_ID, AdSize::SmartBanner(), s.BannerOnTop ? AdPosition::Top : AdPosition::Bottom);
  bannerView->SetEdgeGap(s.BannerEdgeGap);
  // Handlers are attached before the load starts, so no outcome can be missed.
  SubscribeBanner(*bannerView);
  bannerView->LoadAd(CreateAdRequest());
  // Without this flag the next Update would hide the banner again. Show may come before the load
  // is done: the house banner remembers it and appears once loaded.
  BannerViewExistFlag = true;
  bannerView->Show();
}

void StartScreen::RequestInterstitial() {
  if (!client) return;
  if (interstitial) interstitial->Destroy();
  // A fresh object is made for each request, so its handlers must be set again below before
  // LoadAd.
  interstitial = client->CreateInterstitial(runtime().State<game::AdRequests>().AD_INTER_ID);
  auto& e = interstitial->events;
  e.loaded = [this] { HandleInterstitialLoaded(); };
  e.failedToLoad = [this](const std::string& m) { HandleInterstitialFailedToLoad(m); };
  e.opening = [this] { HandleInterstitialOpened(); };
  e.closed = [this] { HandleInterstitialClosed(); };
  e.leavingApplication = [this] { HandleInterstitialLeftApplication(); };
  interstitial->LoadAd(CreateAdRequest());
}

// An ad that is not loaded is logged and not shown later: TakeRequest has already lowered the
// flag, so a new request is needed.
void StartScreen::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) interstitial->Show();
  else core::Log("Interstitial is not ready yet");
}

// Fills the size and position that RequestMidBanner reads, so it has to run first, and again if
// the screen changes shape.
void StartScreen::InitMidBanner() {
  auto& s = runtime().State<game::AdRequests>();
  s.AdsWidth = 300;
  s.AdsHeight = 250;
  // Half the height, 125 units, lifts the box from the centre so that its lower edge lies on the
  // middle of the screen.
  s.AdsOffsetY = static_cast<float>(s.AdsHeight) * 0.5f;
  s.AdsScale = runtime().device().dpi / 160.0f;
  if (!(s.AdsScale > 0)) s.AdsScale = 1.0f;  // a device without a dpi would divide by zero
  const float w = static_cast<float>(runtime().screenWidth()), h = static_cast<float>(runtime().screenHeight());
  // Pixels are first turned into units of 1/160 inch. A 1080 by 1920 screen at 320 dpi has scale 2
  // and measures 540 by 960 units, so x is 270 - 150 = 120 and y is 480 - 125 - 125 = 230; the box
  // ends at 480, half the height.
  s.AdsPosX = (w / s.AdsScale) * 0.5f - static_cast<float>(s.AdsWidth) * 0.5f;
  s.AdsPosY = (h / s.AdsScale) * 0.5f - static_cast<float>(s.AdsHeight) * 0.5f - s.AdsOffsetY;
}

void StartScreen::RequestMidBanner() {
  if (!client) return;
  const auto& s = runtime().State<game::AdRequests>();
  if (MidBannerView) MidBannerView->Destroy();
  // The casts drop the fraction, so 70.5 becomes 70; the size is a fixed one, not full width.
  MidBannerView = client->CreateBanner(s.AD_MIDBANNER_ID, AdSize{s.AdsWidth, s.AdsHeight, false},
                                       static_cast<int>(s.AdsPosX), static_cast<int>(s.AdsPosY));
  SubscribeBanner(*MidBannerView);
  MidBannerView->LoadAd(CreateAdRequest());
  MidBannerView->Show();
  // The logged size is in pixels: with the house client, 300 by 250 units at 320 dpi give 600 and
  // 500.
  core::Log("RequestMidBanner   ............. " + NumberText(MidBannerView->GetWidthInPixels()) + " " +
            NumberText(MidBannerView->GetHeightInPixels()));
}

void StartScreen::CreateAndLoadRewardedAd() {
  if (!client) return;
  // RewardedAd has no Destroy, so replacing the pointer is how the previous ad is let go; a house
  // ad takes its view down in its destructor.
  rewardedAd = client->CreateRewarded(runtime().State<game::AdRequests>().AD_REWARD_ID);
  auto& e = rewardedAd->events;
  e.loaded = [this] { HandleRewardedAdLoaded(); };
  e.failedToLoad = [this](const std::string& m) { HandleRewardedAdFailedToLoad(m); };
  e.opening = [this] { HandleRewardedAdOpening(); };
  e.failedToShow = [this](const std::string& m) { HandleRewardedAdFailedToShow(m); };
  e.earnedReward = [this](const std::string& type, double amount) { HandleUserEarnedReward(type, amount); };
  e.closed = [this] { HandleRewardedAdClosed(); };
  rewardedAd->LoadAd(CreateAdRequest());
}

void StartScreen::ShowRewardedAd() {
  // The test here means an unready ad ends in this log line and not in the failedToShow event.
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
  else core::Log("Rewarded ad is not ready yet");
}

void StartScreen::HandleAdLoaded() { core::Log("HandleAdLoaded event received"); }
void StartScreen::HandleAdFailedToLoad(const std::string& message) {
  // The logged name differs from the method's, so search the log for HandleFailedToReceiveAd.
  core::Log("HandleFailedToReceiveAd event received with message: " + message);
}
void StartScreen::HandleAdOpened() { core::Log("HandleAdOpened event received"); }
void StartScreen::HandleAdClosed() { core::Log("HandleAdClosed event received"); }
void StartScreen::HandleAdLeftApplication() { core::Log("HandleAdLeftApplication event received"); }
void StartScreen::HandleInterstitialLoaded() { core::Log("HandleInterstitialLoaded event received"); }
void StartScreen::HandleInterstitialFailedToLoad(const std::string& message) {
  core::Log("HandleInterstitialFailedToLoad event received with message: " + message);
}
void StartScreen::HandleInterstitialOpened() { core::Log("HandleInterstitialOpened event received"); }
void StartScreen::HandleInterstitialClosed() { core::Log("HandleInterstitialClosed event received"); }
void StartScreen::HandleInterstitialLeftApplication() {
  core::Log("HandleInterstitialLeftApplication event received");
}
void StartScreen::HandleRewardedAdLoaded() { core::Log("HandleRewardedAdLoaded event received"); }
void StartScreen::HandleRewardedAdFailedToLoad(const std::string& message) {
  core::Log("HandleRewardedAdFailedToLoad event received with message: " + message);
}
void StartScreen::HandleRewardedAdOpening() { core::Log("HandleRewardedAdOpening event received"); }
void StartScreen::HandleRewardedAdFailedToShow(const std::string& message) {
  core::Log("HandleRewardedAdFailedToShow event received with message: " + message);
}
void StartScreen::HandleUserEarnedReward(const std::string& type, double amount) {
  // The house client's reward of 1.0 "Hint" is logged as "1 Hint"; the event name in the text
  // again differs from the method's.
  core::Log("HandleRewardedAdRewarded event received for " + NumberText(amount) + " " + type);
}
void StartScreen::HandleRewardedAdClosed() { core::Log("HandleRewardedAdClosed event received"); }

}  // namespace start
