// The state dump is JSON whatever the game holds: NaN clocks and odd text included.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "autoplay/state_dump.h"
#include "content/scenes/content.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "platform/headless/headless.h"

namespace {

// Boots the Easy board headless, runs it until the tiles stand, and reads the state dump back
// through a strict JSON parser. The tests then compare the parsed dump with the run, or overwrite
// parts of the game state first and dump again. Since the boot happens in the constructor, each
// test starts from its own freshly dealt runtime.
class StateDump : public ::testing::Test {
 protected:
  StateDump() {
    core::SetLogToStderr(false);
    rt.device().screenWidth = 540;
    rt.device().screenHeight = 960;
    content::Options o;
    o.board = "easy";
    o.noAds = true;
    o.dataDir = ::testing::TempDir();
    content::RegisterAll(rt, o);
    rt.LoadSceneNow(content::FirstScene(rt, o));
    // The runner is a temporary, but the frames it steps stay in rt. The frame and time checks
    // below rely on this count of 430.
    headless::Runner(rt, 1.0f / 60).Run(430);  // the board is dealt and standing
  }
  // The log switch is not part of rt, so without this the silence would carry over into later
  // tests.
  ~StateDump() override { core::SetLogToStderr(true); }

  nlohmann::json Parsed() {
    const std::string text = autoplay::DumpStateJson(rt);
    nlohmann::json j;
    // The parser also rejects invalid UTF-8 and trailing text. On failure the start of the dump is
    // shown and j stays null.
    EXPECT_NO_THROW(j = nlohmann::json::parse(text)) << text.substr(0, 400);
    return j;
  }

  rt::Runtime rt;
};

TEST_F(StateDump, KeepsItsKeysAndListsTheDealtTiles) {
  const nlohmann::json j = Parsed();
  std::vector<std::string> keys;
  for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
  std::sort(keys.begin(), keys.end());
  const std::vector<std::string> want{"MakeCube", "MenuScript", "PlayScript", "StartScript", "board",
                                      "frame",    "play",       "scene",      "tappable",    "time"};
  EXPECT_EQ(keys, want);
  EXPECT_EQ(j["scene"], "MainGame");
  EXPECT_EQ(j["frame"], 430);
  EXPECT_NEAR(j["time"].get<double>(), 430 / 60.0, 1e-3);
  const auto& grid = j["board"]["childCubeObjIdx"];
  // Rows run from 0 to DefMaxY inclusive, hence one more than DefMaxY.
  ASSERT_EQ(grid.size(), static_cast<size_t>(j["MakeCube"]["DefMaxY"].get<int>() + 1));
  int tiles = 0;
  for (const auto& t : j["tappable"]) {
    if (t["kind"] != "tile") continue;
    ++tiles;
    // Stops the test here, because indexing past the end of a const JSON array is undefined.
    ASSERT_EQ(t["rect"].size(), 4u);
    EXPECT_GT(t["rect"][2].get<double>(), 0);
    EXPECT_EQ(t["name"].get<std::string>().rfind("MJ:", 0), 0u);
  }
  EXPECT_EQ(tiles, j["PlayScript"]["CardAmount"].get<int>());
}

TEST_F(StateDump, NaNAndInfinityBecomeNullAndOddTextStaysText) {
  // One NaN step is enough: the sum of the clock and NaN is NaN from then on.
  rt.Step(std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(std::isnan(rt.time()));
  rt.State<game::Round>().ShowHintTime = std::numeric_limits<float>::infinity();
  rt.State<game::AdRequests>().AdsScale = -std::numeric_limits<float>::infinity();
  // Holds a quote, a backslash, control characters and two bytes that are never valid UTF-8. The
  // spaces after \x01 and \xfe end the escapes, as b and e are hex digits too.
  rt.State<game::Choice>().language = "quote \" back \\ line\n tab\t \x01 bad \xff\xfe end";
  const nlohmann::json j = Parsed();
  EXPECT_TRUE(j["time"].is_null());
  EXPECT_TRUE(j["MakeCube"]["ShowHintTime"].is_null());
  EXPECT_TRUE(j["StartScript"]["AdsScale"].is_null());
  const std::string lang = j["StartScript"]["Langauge"];
  // Only the text before and after the bad bytes is checked, which leaves open what replaces them.
  EXPECT_EQ(lang.rfind("quote \" back \\ line\n tab\t \x01 bad ", 0), 0u);
  EXPECT_NE(lang.find(" end"), std::string::npos);
}

TEST_F(StateDump, WritesNoAdIdentifierInFull) {
  auto& s = rt.State<game::AdRequests>();
  s.AD_BANNER_ID = "secret-banner-unit-0001";
  s.AD_INTER_ID = "secret-inter-unit-0002";
  s.AD_MIDBANNER_ID = "short";
  s.AD_REWARD_ID = "";
  const nlohmann::json j = Parsed();
  EXPECT_EQ(j.dump().find("secret"), std::string::npos);
  // 23 characters: 19 stars and the last four.
  EXPECT_EQ(j["StartScript"]["AD_BANNER_ID"], "*******************0001");
  EXPECT_EQ(j["StartScript"]["AD_INTER_ID"], "******************0002");
  EXPECT_EQ(j["StartScript"]["AD_MIDBANNER_ID"], "*****") << "a short one shows nothing";
  EXPECT_EQ(j["StartScript"]["AD_REWARD_ID"], "");
}

// The masked text keeps the length of the id: the 38-character one becomes 34 stars and 8111.
TEST(MaskedId, KeepsTheLastFourOfALongIdOnly) {
  const struct {
    const char* id;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"abc", "***"},
      {"abcdefgh", "********"},
      {"abcdefghi", "*****fghi"},
      {"ca-app-pub-3940256099942544/6300978111", "**********************************8111"},
  };
  for (const auto& c : cases) EXPECT_EQ(autoplay::MaskedId(c.id), c.shown) << c.id;
}

}  // namespace
