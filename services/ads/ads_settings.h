// Ad identifiers and client timing, read from ads.conf (settings or data folder) and the environment.
#pragma once
#include <functional>
#include <string>

namespace rt::ads {

// Test identifiers: they name the house promotions and are no account of any network.
inline constexpr const char* kTestAppId = "house-test-app";
inline constexpr const char* kTestBannerId = "house-test-banner";
inline constexpr const char* kTestInterstitialId = "house-test-interstitial";
inline constexpr float kDefaultLoadDelay = 0.5f;

struct AdsSettings {
  std::string appId = kTestAppId;
  std::string bannerId = kTestBannerId;
  std::string interstitialId = kTestInterstitialId;
  std::string midBannerId;  // empty: no mid-screen unit
  std::string rewardId;     // empty: no rewarded unit
  float loadDelay = kDefaultLoadDelay;  // seconds from a load to its event
};

// "KEY=VALUE" lines ('#' comments, blank lines): APPID, AD_BANNER_ID, AD_INTER_ID,
// AD_MIDBANNER_ID, AD_REWARD_ID, LOAD_DELAY. On a bad line returns false with
// "line N: ..." in *error and leaves *out alone.
bool ParseAdsSettings(const std::string& text, AdsSettings* out, std::string* error);

using EnvLookup = std::function<const char*(const char* name)>;

// $XDG_CONFIG_HOME/orchard (~/.config/orchard without it); empty when neither is set.
std::string ConfigDir(const EnvLookup& env = {});

// Defaults, then the first ads.conf there is in ConfigDir() and `dir`, then ORCHARD_ADS_APPID,
// ORCHARD_AD_BANNER_ID, ORCHARD_AD_INTER_ID, ORCHARD_AD_MIDBANNER_ID,
// ORCHARD_AD_REWARD_ID, ORCHARD_ADS_LOAD_DELAY. A malformed file or value is
// logged in one line and ignored. `env` defaults to the process environment.
AdsSettings LoadAdsSettings(const std::string& dir, const EnvLookup& env = {});

}  // namespace rt::ads
