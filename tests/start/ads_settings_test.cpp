// Ad settings: the file format, the defaults on a bad file, the environment over the file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "services/ads/ads_settings.h"

namespace {

using rt::ads::AdsSettings;

// Checks the text format of ads.conf and the loading that puts the environment over the file and
// the file over the defaults. The parser tests need only strings; the loading tests use a scratch
// folder, a made-up environment and a captured log, all held by their fixture. A bad file is
// refused whole, while a bad environment value is dropped alone, and either gives one log line.
TEST(AdsSettingsFile, ReadsEveryKeyWithCommentsAndBlanks) {
  AdsSettings s;
  std::string err;
  // The text mixes a comment, an empty line, blanks around the equals sign and a carriage return,
  // none of which may end up in a value.
  ASSERT_TRUE(rt::ads::ParseAdsSettings("# account\n\nAPPID = app~1\r\nAD_BANNER_ID=b/2\nAD_INTER_ID=i/3\n"
                                        "AD_MIDBANNER_ID=\nAD_REWARD_ID=r/5\nLOAD_DELAY=1.5\n",
                                        &s, &err))
      << err;
  EXPECT_EQ(s.appId, "app~1");
  EXPECT_EQ(s.bannerId, "b/2");
  EXPECT_EQ(s.interstitialId, "i/3");
  // This identifier may be left empty, unlike AD_BANNER_ID, whose empty value is refused in the
  // bad cases below.
  EXPECT_EQ(s.midBannerId, "");
  EXPECT_EQ(s.rewardId, "r/5");
  EXPECT_FLOAT_EQ(s.loadDelay, 1.5f);
}

TEST(AdsSettingsFile, DefaultsAreTheTestIdentifiers) {
  const AdsSettings s;
  EXPECT_EQ(s.appId, rt::ads::kTestAppId);
  EXPECT_EQ(s.bannerId, rt::ads::kTestBannerId);
  EXPECT_EQ(s.interstitialId, rt::ads::kTestInterstitialId);
  EXPECT_TRUE(s.midBannerId.empty());
  EXPECT_TRUE(s.rewardId.empty());
}

struct BadCase {
  // A std::string and not a C string, so that a case can carry a zero byte.
  std::string text;
  const char* error;
};

class AdsSettingsBadFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(AdsSettingsBadFile, IsRefusedWholeWithTheLineAndNoValue) {
  AdsSettings s;
  // Two of the cases have a valid APPID line before the bad one. The old value surviving shows
  // that nothing is stored until the whole text has passed.
  s.appId = "kept";
  std::string err;
  EXPECT_FALSE(rt::ads::ParseAdsSettings(GetParam().text, &s, &err));
  EXPECT_EQ(err, GetParam().error);
  // The message names the line and the key but never repeats the text it refused, since it may end
  // up in a log.
  EXPECT_EQ(err.find("secret"), std::string::npos);
  EXPECT_EQ(s.appId, "kept") << "nothing of a bad file is used";
}

// The last case gives its length, 17, so the zero byte and the junk after it are part of the text.
// Read as a C string the value would end at 1 and be accepted.
INSTANTIATE_TEST_SUITE_P(
    Lines, AdsSettingsBadFile,
    ::testing::Values(
        BadCase{"APPID=new\nsecret-without-equals\n", "line 2: expected KEY=VALUE"},
        BadCase{"APPID=new\nAPP_ID=secret\n",
                "line 2: unknown key (known: APPID, AD_BANNER_ID, AD_INTER_ID, AD_MIDBANNER_ID, AD_REWARD_ID, "
                "LOAD_DELAY)"},
        BadCase{"APPID=my secret\n", "line 1: APPID must be 1 to 200 printable characters without blanks"},
        BadCase{"AD_BANNER_ID=\n", "line 1: AD_BANNER_ID must be 1 to 200 printable characters without blanks"},
        BadCase{"LOAD_DELAY=soon\n", "line 1: LOAD_DELAY must be a number of seconds from 0 to 10"},
        BadCase{"LOAD_DELAY=-1\n", "line 1: LOAD_DELAY must be a number of seconds from 0 to 10"},
        BadCase{std::string("LOAD_DELAY=1\0junk\n", 17), "line 1: LOAD_DELAY must be a number of seconds from 0 to 10"}));

class AdsSettingsLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    core::SetLogToStderr(false);
    // The test's name is part of the folder's, so tests running side by side do not share files.
    dir = std::filesystem::temp_directory_path() /
          ("orchard-ads-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& text) { std::ofstream(dir / "ads.conf") << text; }
  AdsSettings Load() {
    // The returned pointer leads into the map, so the map must not change while a load is running.
    return rt::ads::LoadAdsSettings(dir.string(), [this](const char* n) -> const char* {
      auto it = env.find(n);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  }
  std::filesystem::path dir;
  std::map<std::string, std::string> env;
  core::LogCapture log;
};

TEST_F(AdsSettingsLoad, NoFileNoEnvironmentGivesTheDefaultsQuietly) {
  const AdsSettings s = Load();
  EXPECT_EQ(s.appId, rt::ads::kTestAppId);
  // Having no file is the normal case and is not worth a log line.
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdsSettingsLoad, AMalformedFileGetsOneLineAndTheDefaults) {
  // The first line is valid on its own, so getting the default appId back shows that the file was
  // dropped whole.
  Write("APPID=secret-app\nAD_BANNER_ID secret-banner\n");
  const AdsSettings s = Load();
  EXPECT_EQ(s.appId, rt::ads::kTestAppId);
  EXPECT_EQ(s.bannerId, rt::ads::kTestBannerId);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0], (dir / "ads.conf").string() + ": line 2: expected KEY=VALUE; using the default ad settings");
}

TEST_F(AdsSettingsLoad, AFileThatIsNoRegularFileGetsOneLineAndTheDefaults) {
  const std::string conf = (dir / "ads.conf").string();
  // Reading /dev/zero would never end, and opening a FIFO waits for a writer, so the loader has to
  // look at the kind of file before it reads. The last row stretches a small valid file to 1 MiB,
  // which must be refused for its size alone.
  const struct {
    const char* what;
    std::function<void()> make;
    const char* why;
  } cases[] = {
      {"a device", [&] { std::filesystem::create_symlink("/dev/zero", conf); }, "not a regular file"},
      {"a directory", [&] { std::filesystem::create_directory(conf); }, "is a directory"},
      {"a FIFO", [&] { ASSERT_EQ(mkfifo(conf.c_str(), 0600), 0); }, "not a regular file"},
      {"a huge file", [&] { std::filesystem::resize_file((Write("APPID=x\n"), conf), 1 << 20); }, "larger than"},
  };
  for (const auto& c : cases) {
    // Each row makes its own thing under the same path, so the one before has to go first.
    // Clearing the log makes the count of one belong to this row.
    std::filesystem::remove_all(conf);
    log.Clear();
    c.make();
    const AdsSettings s = Load();
    EXPECT_EQ(s.appId, rt::ads::kTestAppId) << c.what;
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    // Searching from position 0 only makes this a test of how the line begins, so the size limit
    // that follows "larger than" is left open.
    EXPECT_EQ(log.lines()[0].rfind(conf + ": cannot read: " + c.why, 0), 0u) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("; using the default ad settings"), std::string::npos) << c.what;
  }
}

TEST_F(AdsSettingsLoad, TheEnvironmentOverridesTheFileAndBadValuesAreIgnored) {
  Write("APPID=file-app\nAD_INTER_ID=file-inter\n");
  env["ORCHARD_ADS_APPID"] = "env-app";
  env["ORCHARD_AD_BANNER_ID"] = "env-banner";
  env["ORCHARD_AD_REWARD_ID"] = "env reward with blanks";
  env["ORCHARD_ADS_LOAD_DELAY"] = "0.75";
  const AdsSettings s = Load();
  EXPECT_EQ(s.appId, "env-app");
  EXPECT_EQ(s.bannerId, "env-banner");
  // No variable is set for this one, so the file's value stays.
  EXPECT_EQ(s.interstitialId, "file-inter");
  EXPECT_EQ(s.rewardId, "");
  EXPECT_FLOAT_EQ(s.loadDelay, 0.75f);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "ORCHARD_AD_REWARD_ID: AD_REWARD_ID must be 1 to 200 printable characters without blanks; ignored");
}

}  // namespace
