// Where ads.conf is read from: the settings folder first, then the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "engine/core/log.h"
#include "services/ads/ads_settings.h"

namespace {

namespace fs = std::filesystem;

// Checks how the settings folder is worked out from environment variables, and which ads.conf is
// loaded when two folders may hold one. The lookup is handed in as a function, so the real
// environment plays no part. The second test writes files step by step and loads after each step,
// so its order matters.
TEST(AdsConfigDir, FollowsXdgConfigHomeThenHome) {
  const struct {
    std::map<std::string, std::string> env;
    std::string dir;
  } cases[] = {
      {{{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/home/p"}}, "/cfg/orchard"},
      {{{"XDG_CONFIG_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.config/orchard"},
      {{{"HOME", "/home/p"}}, "/home/p/.config/orchard"},
      {{}, ""},
  };
  for (const auto& c : cases) {
    const auto env = c.env;
    // An unset variable is answered with a null pointer. The relative XDG_CONFIG_HOME row shows
    // that a path not starting at the root is passed over in favour of HOME.
    EXPECT_EQ(rt::ads::ConfigDir([&env](const char* n) -> const char* {
                auto it = env.find(n);
                return it == env.end() ? nullptr : it->second.c_str();
              }),
              c.dir);
  }
}

TEST(AdsConfigDir, SettingsFolderFileWinsOverTheDataFolders) {
  core::SetLogToStderr(false);
  // The process id keeps runs at the same time apart.
  const fs::path root = fs::temp_directory_path() / ("orchard-ads-cfg-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "config/orchard");
  fs::create_directories(root / "data");
  const std::string config = (root / "config").string(), none = (root / "nothing").string();
  auto load = [&](const std::string& xdg) {
    return rt::ads::LoadAdsSettings((root / "data").string(), [&xdg](const char* n) -> const char* {
      return std::string(n) == "XDG_CONFIG_HOME" ? xdg.c_str() : nullptr;
    });
  };
  // The unnamed stream closes at the end of the statement, so the text is on disk before the next
  // load.
  std::ofstream(root / "data/ads.conf") << "APPID=data-app\nAD_INTER_ID=data-inter\n";
  EXPECT_EQ(load(config).appId, "data-app") << "no file in the settings folder: the data folder's";
  std::ofstream(root / "config/orchard/ads.conf") << "APPID=config-app\n";
  const auto s = load(config);
  EXPECT_EQ(s.appId, "config-app");
  EXPECT_EQ(s.interstitialId, rt::ads::kTestInterstitialId) << "one file is read, not both merged";
  EXPECT_EQ(load(none).appId, "data-app");
  fs::remove_all(root);
  core::SetLogToStderr(true);
}

}  // namespace
