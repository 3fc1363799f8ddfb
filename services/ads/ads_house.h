// The house-ads client: serves the game's own promotions through the advertising interface.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ads.h"
#include "services/ads/ads_settings.h"
#include "engine/runtime/object.h"

namespace rt {
class Runtime;
}

namespace rt::ads {

struct HouseAdsOptions {
  float loadDelay = kDefaultLoadDelay;  // seconds from a load to its event
  bool enabled = true;                  // false: every load fails (--no-ads)
  // Sprite paths of the creatives, drawn by content.
  std::string bannerCreative = "Ads/HouseBanner";
  std::string interstitialCreative = "Ads/HouseInterstitial";
  std::string rewardedCreative = "Ads/HouseRewarded";
  int sortOrder = 1000;  // above every screen's canvas
  // A rewarded promotion pays when closed after being up this long.
  float rewardAfterSeconds = 3.0f;
};

inline constexpr const char* kNoAdsMessage = "House ads are switched off (--no-ads)";

// Views live under the persistent object "HouseAds" (a canvas): the banner
// across the bottom, full-screen ads on top of everything with a "Close"
// button, taking every tap while they are up. Loads finish loadDelay seconds
// later and every event is delivered from a per-frame pump on that object.
// Create it with std::make_shared: the ads it makes hold weak references to it.
class HouseAdsClient : public AdsClient, public std::enable_shared_from_this<HouseAdsClient> {
 public:
  HouseAdsClient(Runtime& rt, HouseAdsOptions opt);
  ~HouseAdsClient() override;

  void SetiOSAppPauseOnBackground(bool on) override { pauseOnBackground_ = on; }
  void Initialize(const std::string& appId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition at) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, int x, int y) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) override;

  // Every load finishing from now on fails with `message`; empty: loads succeed again.
  void SetFailLoads(std::string message) { failMessage_ = std::move(message); }
  bool initialized() const { return initialized_; }
  bool pauseOnBackground() const { return pauseOnBackground_; }
  const std::string& appId() const { return appId_; }
  // The request of the latest load.
  const AdRequest& lastRequest() const { return lastRequest_; }
  // A full-screen ad is up.
  bool overlayShowing() const;
  Object* root() const { return root_.get(); }
  Runtime& runtime() const { return rt_; }
  const HouseAdsOptions& options() const { return opt_; }
  float SmartBannerHeightInPixels() const override;

  // Runs finished loads and queued events; called once a frame by the pump.
  void Pump(float dt);

  // What the client keeps of every ad it made.
  struct HouseAd {
    virtual ~HouseAd() = default;
    std::string unitId;
    std::string creative;  // sprite path
    float loadLeft = 0;
    long loadFrame = -1;
    bool loading = false;
    // Empty `failure`: the load succeeded.
    virtual void FinishLoad(const std::string& failure) = 0;
    // Fits the view to the screen (it may have been resized).
    virtual void Relayout() {}
  };
  void BeginLoad(HouseAd& ad, const AdRequest& request);
  void Post(std::function<void()> event) { queue_.push_back(std::move(event)); }
  Object* EnsureRoot();
  // Seconds since the client started pumping.
  float clock() const { return clock_; }
  // Builds a full-screen overlay with a close button; null when the creative is missing.
  Object* OpenOverlay(const std::string& name, const std::string& creative, std::function<void()> onClose);

 private:
  std::string FailureFor(const HouseAd& ad) const;
  template <class T>
  std::shared_ptr<T> Track(std::shared_ptr<T> ad);

  Runtime& rt_;
  HouseAdsOptions opt_;
  bool initialized_ = false;
  bool pauseOnBackground_ = false;
  std::string appId_;
  std::string failMessage_;
  AdRequest lastRequest_;
  ObjectRef root_;
  std::vector<std::weak_ptr<HouseAd>> ads_;
  std::vector<std::function<void()>> queue_;
  float clock_ = 0;
};

}  // namespace rt::ads
