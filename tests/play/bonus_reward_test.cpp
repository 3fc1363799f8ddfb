// A won bonus reward kept in the store until a board takes it, across a restart; bad stored values.
#include "tests/play/play_game_fixture.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "screens/bonus/bonus_offer.h"
#include "engine/core/log.h"
#include "engine/runtime/store.h"

namespace {

using playtest::PlayGame;

// What a restart finds under the key: a reward, nothing, or a value no reward is stored as.
TEST(StoredReward, ARestartReadsAGoodValueAndLogsAndIgnoresABadOne) {
  const struct {
    const char* what;
    int asInt;       // stored as a whole number, unless asFloat
    bool asFloat;    // stored as a fraction instead
    bool present;
    int hints;
    bool winnable;
    bool logged;
  } cases[] = {
      {"no key", 0, false, false, 0, false, false}, {"0", 0, false, true, 0, false, false},
      {"1", 1, false, true, 1, false, false},       {"2", 2, false, true, 0, true, false},
      {"3", 3, false, true, 0, false, true},        {"-1", -1, false, true, 0, false, true},
      {"1.0 as a fraction", 0, true, true, 0, false, true},
  };
  for (const auto& c : cases) {
    core::SetLogToStderr(false);
    core::LogCapture log;
    rt::Runtime rt;
    auto store = std::make_shared<rt::MemoryStore>();
    if (c.present && c.asFloat) store->SetFloat(game::kStoredRewardKey, 1.0f);
    if (c.present && !c.asFloat) store->SetInt(game::kStoredRewardKey, c.asInt);
    rt.SetStore(store);
    bonus::ReadStoredReward(rt);
    const game::Reward& r = rt.State<game::Choice>().NextReward;
    EXPECT_EQ(r.extraHints, c.hints) << c.what;
    EXPECT_EQ(r.winnableDeal, c.winnable) << c.what;
    EXPECT_EQ(log.Contains("Stored BonusReward is not 0, 1 or 2; no bonus for the next board"), c.logged) << c.what;
    EXPECT_EQ(store->HasKey(game::kStoredRewardKey), c.present) << c.what << ": a bad value is left as it was";
    core::SetLogToStderr(true);
  }
}

// Through the database file: a reward won before quitting is honoured by the next
// run's first board, and is gone for the run after.
TEST_F(PlayGame, AStoredRewardOutlivesARestartAndIsUsedOnce) {
  const std::string file = ::testing::TempDir() + "reward_restart.db";
  std::remove(file.c_str());
  {
    rt::SqliteStore before(file);
    before.SetInt(game::kStoredRewardKey, 1);
  }
  auto restarted = std::make_shared<rt::SqliteStore>(file);
  rt.SetStore(restarted);
  bonus::ReadStoredReward(rt);
  Open(0, 0, 4);
  EXPECT_EQ(rt.State<game::Choice>().HintCount, 3 + 1) << "one more hint on Easy";
  EXPECT_TRUE(Active("MenuPanel/Canvas/TextBonusHint"));
  EXPECT_EQ(restarted->GetInt(game::kStoredRewardKey, -1), 0);
  restarted.reset();
  rt.SetStore(std::make_shared<rt::MemoryStore>());

  auto third = std::make_shared<rt::SqliteStore>(file);
  rt.SetStore(third);
  bonus::ReadStoredReward(rt);
  Open(0, 0, 4);
  EXPECT_EQ(rt.State<game::Choice>().HintCount, 3) << "used once";
  EXPECT_FALSE(Active("MenuPanel/Canvas/TextBonusHint"));
}

}  // namespace
