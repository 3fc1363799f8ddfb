// Ad settings loader. Messages name keys and line numbers, never values: the values are account identifiers.
#include "services/ads/ads_settings.h"

#include <cstdlib>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/core/read_file.h"

namespace rt::ads {
namespace {

// Builds an AdsSettings from defaults, at most one ads.conf and the environment, in that order, so
// a later source overrides an earlier one. File lines and environment variables both end in Apply,
// which checks a value before storing it, so the same limits hold for both. A bad line drops the
// whole file, while a bad variable drops only itself.
constexpr size_t kMaxIdLength = 200;
constexpr float kMaxLoadDelay = 10.0f;
constexpr size_t kMaxFileBytes = 64 * 1024;

// Carriage return is in the set because getline cuts only at the newline; a file with CRLF line
// ends would otherwise leave one on its values.
std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Printable, no blanks: anything else is a paste error, not an identifier.
bool ValidId(const std::string& v, bool mayBeEmpty) {
  if (v.empty()) return mayBeEmpty;
  if (v.size() > kMaxIdLength) return false;
  for (unsigned char c : v)
    if (c <= ' ' || c >= 127) return false;
  return true;
}

bool ParseDelay(const std::string& v, float* out) {
  float f = 0;
  // The range test is a negated acceptance so that NaN, for which these comparisons are false, is
  // refused too. 0 and 10 themselves pass.
  if (!core::ParseReal(v, &f) || !(f >= 0.0f && f <= kMaxLoadDelay)) return false;
  *out = f;
  return true;
}

// Applies one key; returns an empty text or what is wrong with the value.
std::string Apply(const std::string& key, const std::string& value, AdsSettings* s) {
  struct IdKey {
    const char* name;
    std::string AdsSettings::*field;
    bool mayBeEmpty;
  };
  static const IdKey ids[] = {
      {"APPID", &AdsSettings::appId, false},
      {"AD_BANNER_ID", &AdsSettings::bannerId, false},
      {"AD_INTER_ID", &AdsSettings::interstitialId, false},
      {"AD_MIDBANNER_ID", &AdsSettings::midBannerId, true},
      {"AD_REWARD_ID", &AdsSettings::rewardId, true},
  };
  for (const auto& k : ids) {
    if (key != k.name) continue;
    // Refusal comes before the store, so the field keeps its earlier value; the environment loop
    // relies on that to carry on after a bad variable.
    if (!ValidId(value, k.mayBeEmpty))
      return key + " must be 1 to 200 printable characters without blanks";
    s->*k.field = value;
    return "";
  }
  if (key == "LOAD_DELAY") {
    if (!ParseDelay(value, &s->loadDelay)) return "LOAD_DELAY must be a number of seconds from 0 to 10";
    return "";
  }
  return "unknown key (known: APPID, AD_BANNER_ID, AD_INTER_ID, AD_MIDBANNER_ID, AD_REWARD_ID, LOAD_DELAY)";
}

}  // namespace

bool ParseAdsSettings(const std::string& text, AdsSettings* out, std::string* error) {
  AdsSettings s = *out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    // Splits at the first '=', so "APPID=a=b" gives "a=b". A '#' after a value belongs to it:
    // "APPID=a # note" fails on the blanks.
    const size_t eq = line.find('=');
    if (eq == std::string::npos) {
      *error = "line " + std::to_string(n) + ": expected KEY=VALUE";
      return false;
    }
    const std::string why = Apply(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), &s);
    if (!why.empty()) {
      *error = "line " + std::to_string(n) + ": " + why;
      return false;
    }
  }
  *out = s;
  return true;
}

std::string ConfigDir(const EnvLookup& env) {
  const EnvLookup get = env ? env : [](const char* n) -> const char* { return std::getenv(n); };
  // A relative XDG_CONFIG_HOME is to be ignored, as with XDG_DATA_HOME.
  const char* xdg = get("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/orchard";
  const char* home = get("HOME");
  if (home && *home) return std::string(home) + "/.config/orchard";
  return "";
}

AdsSettings LoadAdsSettings(const std::string& dir, const EnvLookup& env) {
  AdsSettings s;
  const EnvLookup get = env ? env : [](const char* n) -> const char* { return std::getenv(n); };
  // The settings folder first, then the data folder where the file always was.
  for (const std::string& d : {ConfigDir(get), dir}) {
    if (d.empty()) continue;
    const std::string path = d + "/ads.conf";
    const core::FileText f = core::ReadSmallFile(path, kMaxFileBytes);
    if (f.missing) continue;
    std::string err;
    if (!f.ok)
      core::Log(path + ": cannot read: " + f.why + "; using the default ad settings");
    else if (!ParseAdsSettings(f.text, &s, &err))
      core::Log(path + ": " + err + "; using the default ad settings");
    // A file that exists ends the search even when it could not be read or parsed, so the data
    // folder's copy does not stand in for a broken one in the settings folder.
    break;
  }
  static const std::pair<const char*, const char*> vars[] = {
      {"ORCHARD_ADS_APPID", "APPID"},           {"ORCHARD_AD_BANNER_ID", "AD_BANNER_ID"},
      {"ORCHARD_AD_INTER_ID", "AD_INTER_ID"},   {"ORCHARD_AD_MIDBANNER_ID", "AD_MIDBANNER_ID"},
      {"ORCHARD_AD_REWARD_ID", "AD_REWARD_ID"}, {"ORCHARD_ADS_LOAD_DELAY", "LOAD_DELAY"},
  };
  for (const auto& [var, key] : vars) {
    const char* v = get(var);
    // Unset is skipped, but set and empty counts as a value: it clears the mid-banner or reward id
    // and is refused for the app id.
    if (!v) continue;
    const std::string why = Apply(key, Trim(v), &s);
    if (!why.empty()) core::Log(std::string(var) + ": " + why + "; ignored");
  }
  return s;
}

}  // namespace rt::ads
