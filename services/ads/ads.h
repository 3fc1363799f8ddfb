// The advertising client seen by the game: banners, interstitials, rewarded ads and requests.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rt::ads {

enum class Gender { Unknown, Male, Female };

struct Date {
  int year = 0, month = 0, day = 0;
};

// What one load asks for. Built with AdRequestBuilder.
struct AdRequest {
  std::vector<std::string> testDevices;
  std::vector<std::string> keywords;
  Gender gender = Gender::Unknown;
  bool hasBirthday = false;
  Date birthday;
  bool hasChildDirectedTag = false;
  bool childDirected = false;
  std::vector<std::pair<std::string, std::string>> extras;  // in the order added
};

class AdRequestBuilder {
 public:
  AdRequestBuilder& AddTestDevice(std::string id);
  AdRequestBuilder& AddKeyword(std::string word);
  AdRequestBuilder& SetGender(Gender g);
  AdRequestBuilder& SetBirthday(Date d);
  AdRequestBuilder& TagForChildDirectedTreatment(bool on);
  AdRequestBuilder& AddExtra(std::string key, std::string value);
  AdRequest Build() const { return r_; }

 private:
  AdRequest r_;
};

// Banner and interstitial events. Delivered on the main thread, inside a frame.
struct AdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void()> closed;
  std::function<void()> leavingApplication;
};

struct RewardedEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(const std::string& type, double amount)> earnedReward;
  std::function<void()> closed;
};

// Banner size in density-independent units (1/160 inch); a smart banner spans
// the screen width with a height that suits the screen.
struct AdSize {
  int width = 0;
  int height = 0;
  bool fullWidth = false;
  static AdSize SmartBanner() { return {0, 0, true}; }
};

enum class AdPosition { Top, Bottom };

class BannerView {
 public:
  virtual ~BannerView() = default;
  AdEvents events;
  // Asynchronous; the events say how it went.
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual void Show() = 0;
  // Invisible but kept.
  virtual void Hide() = 0;
  // Gone for good; no events afterwards.
  virtual void Destroy() = 0;
  virtual float GetWidthInPixels() const = 0;
  virtual float GetHeightInPixels() const = 0;
  // Screen pixels an edge-anchored banner keeps between itself and its edge (0 at first).
  virtual void SetEdgeGap(float pixels) { (void)pixels; }
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  AdEvents events;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  // Full screen, over the game, until the player closes it.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  RewardedEvents events;
  virtual void LoadAd(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdsClient {
 public:
  virtual ~AdsClient() = default;
  virtual void SetiOSAppPauseOnBackground(bool on) = 0;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition at) = 0;
  // Custom size at a top-left position, both in density-independent units.
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, int x, int y) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
  virtual std::shared_ptr<RewardedAd> CreateRewarded(const std::string& unitId) = 0;
  // Screen pixels a full-width banner would take on this screen now; 0 when none can show.
  virtual float SmartBannerHeightInPixels() const { return 0; }
};

}  // namespace rt::ads
