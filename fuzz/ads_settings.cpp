// Fuzz target: ads.conf and the ORCHARD_ADS_* / ORCHARD_AD_* environment over it.
//
// Input: the file's text, NUL bytes and all; after a line "%environment", one
// NAME=VALUE line per variable that is set, each value ending at its first NUL
// as a real one does. No ads.conf line can be "%environment", so nothing is lost.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "fuzz/fuzz_input.h"
#include "services/ads/ads_settings.h"

namespace {

bool ValidId(const std::string& id) {
  if (id.size() > 200) return false;
  for (unsigned char c : id)
    if (c <= ' ' || c >= 127) return false;
  return true;
}

void CheckSettings(const rt::ads::AdsSettings& s) {
  FUZZ_CHECK(!s.appId.empty() && !s.bannerId.empty() && !s.interstitialId.empty());
  for (const std::string* id : {&s.appId, &s.bannerId, &s.interstitialId, &s.midBannerId, &s.rewardId})
    FUZZ_CHECK(ValidId(*id));
  FUZZ_CHECK(s.loadDelay >= 0.0f && s.loadDelay <= 10.0f);
}

// The data directory the loader reads ads.conf from, made once per process and
// never freed, so the exit handler that removes it still has its name.
const std::string& DataDir() {
  static const std::string* dir = [] {
    char tmpl[] = "/tmp/orchard-fuzz-ads-XXXXXX";
    const char* made = mkdtemp(tmpl);
    if (!made) std::abort();
    auto* d = new std::string(made);
    std::atexit([] {
      std::remove((DataDir() + "/ads.conf").c_str());
      rmdir(DataDir().c_str());
    });
    return d;
  }();
  return *dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::QuietLog();
  const std::string_view text = fuzz::Text(data, size);
  constexpr std::string_view kMark = "%environment\n";
  size_t mark = text.rfind(kMark, 0) == 0 ? 0 : text.find("\n" + std::string(kMark));
  if (mark != std::string_view::npos && mark != 0) ++mark;  // past the conf's last line feed
  const std::string conf(text.substr(0, mark));

  rt::ads::AdsSettings s;
  std::string error;
  if (rt::ads::ParseAdsSettings(conf, &s, &error)) {
    CheckSettings(s);
  } else {
    FUZZ_CHECK(error.rfind("line ", 0) == 0);
    const rt::ads::AdsSettings defaults;
    FUZZ_CHECK(s.appId == defaults.appId && s.loadDelay == defaults.loadDelay);  // left alone
  }

  std::vector<std::string> env;
  if (mark != std::string_view::npos) env = fuzz::Split(text.substr(mark + kMark.size()), '\n');
  auto lookup = [&](const char* name) -> const char* {
    const size_t n = std::strlen(name);
    for (const std::string& line : env)
      if (line.size() > n && line.compare(0, n, name) == 0 && line[n] == '=') return line.c_str() + n + 1;
    return nullptr;
  };
  // A new file each time: truncating the old one makes ext4 flush it to disk.
  const std::string file = DataDir() + "/ads.conf";
  std::remove(file.c_str());
  std::ofstream(file, std::ios::binary) << conf;
  CheckSettings(rt::ads::LoadAdsSettings(DataDir(), lookup));
  return 0;
}
