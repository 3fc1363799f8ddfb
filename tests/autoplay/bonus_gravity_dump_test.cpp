// The state dump's falling tiles and bonus round: the direction, tiles on their way, the cards and the won reward.
#include "tests/play/play_game_fixture.h"
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "autoplay/state_dump.h"
#include "board/board_state.h"
#include "screens/bonus/bonus_offer.h"
#include "screens/bonus/bonus_script.h"

namespace {

using playtest::PlayGame;

nlohmann::json Bonus(rt::Runtime& rt) { return nlohmann::json::parse(autoplay::DumpStateJson(rt))["play"]["bonus"]; }
nlohmann::json Pending(int hints, bool winnable) { return {{"hints", hints}, {"winnable", winnable}}; }

TEST_F(PlayGame, TheDumpAndTheStoreFollowTheBonusRoundToTheNextBoard) {
  ASSERT_TRUE(PlayUntilEnd(1, 0, 0));
  nlohmann::json b = Bonus(rt);
  EXPECT_FALSE(b["offered"].get<bool>()) << "the panel is not up yet";
  for (int i = 0; i < 400 && !Active("FinalPanel/FinalPass"); ++i) Frames(1);
  Frames(1);
  Seconds(0.6f);  // the deal's slide
  b = Bonus(rt);
  EXPECT_TRUE(b["offered"].get<bool>());
  EXPECT_TRUE(b["card"].is_null());
  EXPECT_TRUE(b["kind"].is_null());
  EXPECT_EQ(b["pending"], Pending(0, false));
  EXPECT_FALSE(store->HasKey(game::kStoredRewardKey)) << "nothing won yet";

  auto& cards = rt.State<bonus::BonusCards>();
  const core::Vec3 at = rt.mainCamera()->WorldToScreenPoint(cards.tileObjects[1]->position());
  rt.PressPointer({at.x, at.y});
  Frames(1);
  Seconds(0.7f);  // delay and turn
  const std::string& name = cards.tileObjects[1]->name();
  const int kind = name.back() - '0';
  const game::Reward won = bonus::RewardOf(kind);
  b = Bonus(rt);
  EXPECT_EQ(b["card"], 1);
  EXPECT_EQ(b["kind"], kind);
  EXPECT_EQ(b["pending"], Pending(won.extraHints, won.winnableDeal));
  EXPECT_EQ(store->GetInt(game::kStoredRewardKey, -1), won.winnableDeal ? 2 : 1);

  // The next board takes it: the dump and the store no longer hold it.
  Press("FinalPanel/FinalPass/Canvas/PbNext");
  Frames(2);
  b = Bonus(rt);
  EXPECT_FALSE(b["offered"].get<bool>());
  EXPECT_TRUE(b["card"].is_null());
  EXPECT_EQ(b["pending"], Pending(0, false));
  EXPECT_EQ(store->GetInt(game::kStoredRewardKey, -1), 0);
}

TEST_F(PlayGame, TheDumpNamesTheBoardsFallingDirection) {
  const struct {
    int gravity;  // --gravity as a board::Gravity value
    const char* name;
  } cases[] = {{0, "none"}, {1, "down"}, {2, "up"}, {3, "left"}, {4, "right"}};
  int falls = 0;
  for (const auto& c : cases) {
    rt.State<game::Choice>().GravityOverride = c.gravity;
    Open(0, 0, 3);
    for (int i = 0; i < 1200 && !play()->StartRunFlag; ++i) Frames(1);
    const nlohmann::json p = nlohmann::json::parse(autoplay::DumpStateJson(rt))["play"];
    EXPECT_EQ(p["gravity"], c.name);
    EXPECT_FALSE(p["sliding"].get<bool>()) << c.name << ": the dealt board stands still";
    // Tiles fall only with a direction: right after a pair they are on their way.
    // After a pair the tiles that changed cells on the board are still on their way there.
    const board::Board& value = rt.State<board::BoardState>().Board;
    const board::Grid before = value.tiles;
    const board::BoardModel& m = cube()->board;
    ASSERT_GE(m.enPairHitX1, 0);
    TapTile(cube()->TileAt(m.enPairHitX1, m.enPairHitY1));
    Frames(8);
    TapTile(cube()->TileAt(m.enPairHitX2, m.enPairHitY2));
    Frames(2);
    bool fell = false;
    for (int x = 0; x <= value.maxX; ++x)
      for (int y = 0; y <= value.maxY; ++y) fell |= board::Board::IsTile(value.tiles[x][y]) && value.tiles[x][y] != before[x][y];
    if (c.gravity == 0) {
      EXPECT_FALSE(fell) << "no falls without a direction";
    }
    falls += fell;
    EXPECT_EQ(nlohmann::json::parse(autoplay::DumpStateJson(rt))["play"]["sliding"].get<bool>(), fell) << c.name;
    Seconds(1.0f);
    EXPECT_FALSE(nlohmann::json::parse(autoplay::DumpStateJson(rt))["play"]["sliding"].get<bool>()) << c.name << ": landed";
  }
  EXPECT_GT(falls, 0) << "no direction moved a tile, so sliding was never seen";
}

}  // namespace
