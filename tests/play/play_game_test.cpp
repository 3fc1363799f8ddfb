// Whole games on the real play scene: scripted taps through the screen clear or lose a board.
#include "tests/play/play_game_fixture.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board_view/board_component.h"
#include "content/scenes/content.h"
#include "screens/bonus/bonus_offer.h"
#include "screens/bonus/bonus_script.h"
#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/timetext.h"
#include "platform/headless/headless.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace {

using playtest::kFrame;
using playtest::PlayGame;

// Which seed wins is not fixed: taking the first counted pair each time can lose a deal, so
// PlayUntilEnd tries seeds 1 to 40. Each try gets a new store, so the count below is 1 whatever
// earlier seeds did.
TEST_F(PlayGame, ClearedEasyBoardStoresTheRecordAndShowsThePanel) {
  ASSERT_TRUE(PlayUntilEnd(1, 0, 0));
  const long clearedAt = rt.frameCount();
  // The board is 7 by 8, so 56 tiles make 28 pairs. An exact match also shows that no pair had to
  // be tapped twice, since pairsTapped grows on every attempt, taken or not.
  EXPECT_EQ(pairsTapped, 28);
  EXPECT_EQ(rt.State<game::Round>().CardAmount, 0);
  // PlayOut returns as soon as FinalFlag is set; the controller gets one more frame to react to
  // it.
  Frames(1);
  EXPECT_EQ(play()->GameOverType, 200);
  const float runTime = play()->CurrentRunTime;
  Frames(30);
  EXPECT_EQ(play()->CurrentRunTime, runTime);  // the clock stopped
  EXPECT_FALSE(Active("FinalPanel/FinalPass"));
  // 400 frames are about 6.7 s, twice the expected wait, so a panel that never comes ends in a
  // failed assertion and not in an endless loop.
  for (int i = 0; i < 400 && !Active("FinalPanel/FinalPass"); ++i) Frames(1);
  ASSERT_TRUE(Active("FinalPanel/FinalPass"));
  // 0.1 + 3.0 + 0.1 s, each rounded up to whole frames, plus the frames that see the end.
  EXPECT_GE((rt.frameCount() - clearedAt) * kFrame, 3.2f);
  // Six frames are 0.1 s, so the panel must come between 3.2 and 3.3 s after the clear.
  EXPECT_LE((rt.frameCount() - clearedAt) * kFrame, 3.2f + 6 * kFrame);
  EXPECT_EQ(play()->GameOverType, 290);
  EXPECT_EQ(store->GetInt("RecordCount0_0"), 1);
  // The value was read just after the end, so the seconds spent waiting for the panel must not
  // reach the record.
  EXPECT_FLOAT_EQ(store->GetFloat("RecordTime0_0"), runTime);
  EXPECT_EQ(rt.Find("FinalPanel/FinalPass/Canvas/FinalText")->GetComponent<rt::UIText>()->text(), core::TimeText(runTime));
  Frames(2);
  EXPECT_TRUE(SoundPlayed("Audio/Final", clearedAt));
  // Matches by prefix and uses up one line per entry, so the two taps need two separate sets of
  // lines. PlayUntilEnd clears the log for each seed, which keeps losing attempts out.
  EXPECT_TRUE(InOrder({"ToTal  7 8", "Start..", "sel  Card", "SeledObject MJ:", "sel  Card", "SeledObject MJ:"}));

  // Next plays the same board again, with the best on the HUD.
  Press("FinalPanel/FinalPass/Canvas/PbNext");
  EXPECT_TRUE(log.Contains("GUI Run to Next"));
  Frames(2);
  EXPECT_EQ(play()->SelLevelName, "Easy");
  EXPECT_FALSE(Active("FinalPanel/FinalPass"));
  EXPECT_EQ(rt.Find("MenuPanel/Canvas/TextBest")->GetComponent<rt::UIText>()->text(), core::TimeText(runTime));
}

TEST_F(PlayGame, LostBoardShowsGameOverAndWritesNoRecord) {
  ASSERT_TRUE(PlayUntilEnd(2, 0, 0));
  const long lostAt = rt.frameCount();
  EXPECT_GT(rt.State<game::Round>().CardAmount, 0);
  EXPECT_EQ(rt.State<game::Round>().removablePairs, 0);
  for (int i = 0; i < 400 && !Active("FinalPanel/GameOver"); ++i) Frames(1);
  ASSERT_TRUE(Active("FinalPanel/GameOver"));
  EXPECT_NEAR((rt.frameCount() - lostAt) * kFrame, 3.0f, 4 * kFrame);
  // HasKey tells a record never written from one written as 0.
  EXPECT_FALSE(store->HasKey("RecordCount0_0"));
  EXPECT_FALSE(store->HasKey("RecordTime0_0"));
  Frames(2);
  EXPECT_TRUE(SoundPlayed("Audio/GameOver", lostAt));
  Press("FinalPanel/GameOver/Canvas/PbHome");
  EXPECT_EQ(rt.pendingScene(), "Menu");
}

TEST_F(PlayGame, HintOnTheRealBoardSpendsOneAndMarksThePair) {
  Open(0, 1, 3);
  for (int i = 0; i < 1200 && !play()->StartRunFlag; ++i) Frames(1);
  ASSERT_TRUE(play()->StartRunFlag);
  EXPECT_EQ(rt.Find("MenuPanel/Canvas/PbHint/Text")->GetComponent<rt::UIText>()->text(), "1");
  // 200 frames are about 3.3 s, enough to outlast the 3 s in which Hint is locked after set-up.
  Frames(200);
  Press("MenuPanel/Canvas/PbHint");
  EXPECT_TRUE(log.Contains("OnHint"));
  EXPECT_EQ(rt.State<game::Choice>().HintCount, 0);
  EXPECT_EQ(rt.Find("MenuPanel/Canvas/PbHint/Text")->GetComponent<rt::UIText>()->text(), "0");
  EXPECT_GT(rt.State<game::Round>().ShowHintTime, 0);
  // None left: the button does nothing more.
  Frames(700);
  // Without the clear, the OnHint line of the first press would still be found. The 700 frames,
  // about 11.7 s, are far more than the lock after a hint, so the empty allowance is what refuses
  // this press.
  log.Clear();
  Press("MenuPanel/Canvas/PbHint");
  EXPECT_FALSE(log.Contains("OnHint"));
}

// The bonus round after a clear: four face-down cards, one turned by a tap, its reward on the next board.
TEST_F(PlayGame, AClearOffersTheBonusCardsAndTheTurnedCardsRewardComesNext) {
  ASSERT_TRUE(PlayUntilEnd(1, 0, 0));
  for (int i = 0; i < 400 && !Active("FinalPanel/FinalPass"); ++i) Frames(1);
  Frames(1);
  auto* offer = rt.Find("Bonus")->GetComponent<bonus::BonusOffer>();
  auto& cards = rt.State<bonus::BonusCards>();
  // A fatal check, because the lines below reach into cards that exist only once the deal is made.
  ASSERT_EQ(offer->stage(), bonus::BonusOffer::Stage::Dealt);
  EXPECT_TRUE(log.Contains("BounsStart1 ....... "));
  EXPECT_TRUE(Active("FinalPanel/FinalPass/Canvas/BonusCaption"));
  Seconds(0.6f);  // the deal's slide
  const core::Vec3 euler = cards.tileObjects[2]->eulerAngles();
  EXPECT_NEAR(euler.x, 90, 0.5f) << "dealt face down";
  const core::Vec3 at = rt.mainCamera()->WorldToScreenPoint(cards.tileObjects[2]->position());
  // Hit-testing the same point before pressing it separates a wrong projection from a tap that was
  // not taken.
  ASSERT_EQ(offer->CardAt({at.x, at.y}), 2) << "the card is where the screen shows it";
  rt.PressPointer({at.x, at.y});
  Frames(1);
  Seconds(0.7f);  // delay and turn
  ASSERT_EQ(offer->stage(), bonus::BonusOffer::Stage::Won);
  EXPECT_NEAR(cards.tileObjects[2]->eulerAngles().x, 270, 0.5f) << "turned face up";
  for (int i : {0, 1, 3}) EXPECT_NEAR(cards.tileObjects[i]->eulerAngles().x, 90, 0.5f) << "only one card turns";
  // The last digit of the object's name is the card's kind. The reward is worked out from it
  // because the kind dealt is not known beforehand: a name ending in 4 means a winnable deal, one
  // ending in 0 an extra hint.
  const std::string& name = cards.tileObjects[2]->name();
  const game::Reward won = bonus::RewardOf(name.back() - '0');
  EXPECT_EQ(rt.State<game::Choice>().NextReward.extraHints, won.extraHints);
  EXPECT_EQ(rt.State<game::Choice>().NextReward.winnableDeal, won.winnableDeal);
  EXPECT_FALSE(Active("FinalPanel/FinalPass/Canvas/BonusCaption"));
  const std::string wonLine = won.winnableDeal ? "BonusRewardWinnable" : "BonusRewardHint";
  ASSERT_TRUE(Active("FinalPanel/FinalPass/Canvas/" + wonLine));
  EXPECT_EQ(rt.Find("FinalPanel/FinalPass/Canvas/" + wonLine)->GetComponent<rt::UIText>()->text(),
            won.winnableDeal ? "Next board: a winnable deal" : "Next board: one more hint");
  EXPECT_FALSE(Active(std::string("FinalPanel/FinalPass/Canvas/") +
                      (won.winnableDeal ? "BonusRewardHint" : "BonusRewardWinnable")));

  // The next board honours it once: a hint more, or a winnable deal with its order.
  Press("FinalPanel/FinalPass/Canvas/PbNext");
  Frames(2);
  // Easy starts with 3 hints, so a hint card gives 4 and a winnable-deal card leaves 3.
  EXPECT_EQ(rt.State<game::Choice>().HintCount, 3 + won.extraHints);
  EXPECT_FALSE(rt.State<game::Choice>().NextReward.any());
  EXPECT_TRUE(Active(won.winnableDeal ? "MenuPanel/Canvas/TextBonusWinnable" : "MenuPanel/Canvas/TextBonusHint"));
  EXPECT_FALSE(Active(won.winnableDeal ? "MenuPanel/Canvas/TextBonusHint" : "MenuPanel/Canvas/TextBonusWinnable"));
  for (int i = 0; i < 1200 && !play()->StartRunFlag; ++i) Frames(1);
  EXPECT_EQ(cube()->board.winnableDeal, won.winnableDeal);
  EXPECT_EQ(!cube()->hintPlan.empty(), won.winnableDeal);
  EXPECT_EQ(rt.Find("Bonus")->GetComponent<bonus::BonusOffer>()->stage(), bonus::BonusOffer::Stage::Waiting)
      << "a new board, a new round later";
}

TEST_F(PlayGame, NoBonusRoundAfterALossOrWhenItIsOff) {
  ASSERT_TRUE(PlayUntilEnd(2, 0, 0));
  for (int i = 0; i < 400 && !Active("FinalPanel/GameOver"); ++i) Frames(1);
  Frames(60);
  EXPECT_EQ(rt.Find("Bonus")->GetComponent<bonus::BonusOffer>()->stage(), bonus::BonusOffer::Stage::Waiting);
  EXPECT_FALSE(log.Contains("BounsStart1 ....... "));
  EXPECT_FALSE(rt.State<bonus::BonusCards>().tileObjects[0]);

  // Open sets just the difficulty and level in Choice, so the switch stays off through the seeds
  // tried next.
  rt.State<game::Choice>().BonusRound = false;  // --no-bonus
  ASSERT_TRUE(PlayUntilEnd(1, 0, 0));
  for (int i = 0; i < 400 && !Active("FinalPanel/FinalPass"); ++i) Frames(1);
  Frames(60);
  EXPECT_EQ(rt.Find("Bonus")->GetComponent<bonus::BonusOffer>()->stage(), bonus::BonusOffer::Stage::Waiting);
  EXPECT_FALSE(log.Contains("BounsStart1 ....... "));
}

TEST_F(PlayGame, AWonWinnableDealIsHonouredOnceOnTheNextBoard) {
  rt.State<game::Choice>().NextReward.winnableDeal = true;
  Open(0, 1, 5);  // Hard
  EXPECT_TRUE(Active("MenuPanel/Canvas/TextBonusWinnable"));
  EXPECT_EQ(rt.State<game::Choice>().HintCount, 1);
  for (int i = 0; i < 1200 && !play()->StartRunFlag; ++i) Frames(1);
  EXPECT_TRUE(cube()->board.winnableDeal);
  EXPECT_EQ(cube()->hintPlan.size(), 45u) << "the deal's clearing order";
  // The same seed is dealt again, so the spent reward is the one difference between the two
  // boards.
  Open(0, 1, 5);
  for (int i = 0; i < 1200 && !play()->StartRunFlag; ++i) Frames(1);
  EXPECT_FALSE(cube()->board.winnableDeal) << "once";
  EXPECT_FALSE(Active("MenuPanel/Canvas/TextBonusWinnable"));
}

TEST(BonusRewards, CommonCardsGiveAHintAndStarredOnesAWinnableDeal) {
  for (int kind = 0; kind < 6; ++kind) {
    const game::Reward r = bonus::RewardOf(kind);
    EXPECT_EQ(r.winnableDeal, kind >= 4) << kind;
    EXPECT_EQ(r.extraHints, kind >= 4 ? 0 : 1) << kind;
    // Wrapping one side in std::string compares text, not pointers. Each kind is set against one
    // of the other group: 2 against 4, 5 against 0.
    EXPECT_NE(std::string(bonus::RewardLine(r)), bonus::RewardLine(bonus::RewardOf(kind >= 4 ? 0 : 4)));
  }
}

}  // namespace
