// The start screen's component: the interface language, the way on to the menu, and the ad scheduler.
#pragma once
#include <memory>
#include <string>

#include "services/ads/ads.h"
#include "services/ads/ads_settings.h"
#include "engine/runtime/object.h"

namespace start {

// The interface language for a system language name: both Chinese variants are "Chinese".
std::string InterfaceLanguage(const std::string& systemLanguage);

// Survives every scene load: one instance for the whole run. Screens talk to the
// scheduler only through the game's ad requests (game::AdRequests).
// The ad scheduler's steps, numbered as they always were.
enum class AdStep {
  Idle = 0,
  ShowInterstitial = 2000,
  ReloadInterstitial = 2100,
  RequestInterstitialLater = 2101,
  CloseInterstitial = 2200,
  ReloadBanner = 3100,
  RequestBannerLater = 3101,
  CloseBanner = 3200,
  ReloadMidBanner = 5100,
  MidBannerSettles = 5101,
  CloseMidBanner = 5200,
};

class StartScreen : public rt::Component {
 public:
  // Set by the scene before the first frame; without one a house client with defaults is made.
  std::shared_ptr<rt::ads::AdsClient> client;
  std::string APPID = rt::ads::kTestAppId;

  float StartTime = 0.75f;  // countdown to the menu
  AdStep StepCount = AdStep::Idle;
  float StepTime = 0;
  bool BannerViewExistFlag = false;  // the bottom banner is meant to be visible

  std::shared_ptr<rt::ads::BannerView> bannerView;
  std::shared_ptr<rt::ads::BannerView> MidBannerView;
  std::shared_ptr<rt::ads::InterstitialAd> interstitial;
  std::shared_ptr<rt::ads::RewardedAd> rewardedAd;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Loads "Menu".
  void OpenMenu();

  void RequestBanner();
  void RequestInterstitial();
  void ShowInterstitial();
  void InitMidBanner();
  void RequestMidBanner();
  void CreateAndLoadRewardedAd();
  void ShowRewardedAd();
  rt::ads::AdRequest CreateAdRequest() const;

  // Event handlers: each writes one log line and nothing else.
  void HandleAdLoaded();
  void HandleAdFailedToLoad(const std::string& message);
  void HandleAdOpened();
  void HandleAdClosed();
  void HandleAdLeftApplication();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const std::string& type, double amount);
  void HandleRewardedAdClosed();

 private:
  void TakeRequest();
  void RunStep();
  void SubscribeBanner(rt::ads::BannerView& b);
};

}  // namespace start
