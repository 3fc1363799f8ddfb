// The bonus round: decks, the deal to the slots, the face-up and face-down turns.
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "screens/bonus/bonus_script.h"
#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"

namespace {

// A sixty-fourth is exact in binary, so frame counts give exact times: 16 frames are 0.25 s and 32
// are 0.5 s.
constexpr float kDt = 1.0f / 64.0f;

// The smallest turn between two rotations. The absolute value is needed because q and -q are the
// same rotation, and the cap at 1 keeps rounding from giving acos an invalid input. A dot product
// of 0.7071 gives 45 degrees, doubled to 90.
float DegreesBetween(const core::Quat& a, const core::Quat& b) {
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::fmin(1.0f, d)) * 180.0f / 3.14159265f;
}

class Bonus : public test_support::GameTest {
 protected:
  Bonus() : GameTest(kDt) {
    // A fixed seed makes the shuffles repeatable, which the check for an unsorted deck relies on.
    rt.random().Seed(5);
    content::RegisterMenuResources(rt);
  }
  // A round on a 9:16 screen for `level`, started and dealt.
  bonus::BonusScript* Round(int level) {
    // The level is stored before the round starts, as the deal picks its deck by it.
    rt.State<game::Choice>().SelLevel = level;
    auto* b = rt.CreateObject("Bonus")->AddComponent<bonus::BonusScript>();
    Frames(1);
    b->BonusStart1("unused");
    return b;
  }
  int CardsInScene() const {
    int n = 0;
    // Adds one for each object whose name starts with "Bonus_"; the script's own object is named
    // "Bonus" and isn't counted.
    rt.ForEachObject([&](rt::Object& o) { n += o.name().rfind("Bonus_", 0) == 0; });
    return n;
  }
};

// Reduces a deck to how many cards it has of each kind, so decks compare equal whatever their
// order.
std::map<int, int> Counts(const std::vector<int>& d) {
  std::map<int, int> m;
  for (int k : d) ++m[k];
  return m;
}

TEST_F(Bonus, DecksHoldTheirCardsAndShufflesKeepThem) {
  auto& b = *rt.CreateObject("Bonus")->AddComponent<bonus::BonusScript>();
  // The decks grow with the level: 20, 23 and 27 cards.
  const std::map<int, int> one{{0, 8}, {1, 4}, {2, 2}, {3, 1}, {4, 3}, {5, 2}};
  const std::map<int, int> two{{0, 10}, {1, 5}, {2, 3}, {3, 1}, {4, 2}, {5, 2}};
  const std::map<int, int> three{{0, 13}, {1, 6}, {2, 3}, {3, 1}, {4, 2}, {5, 2}};
  EXPECT_EQ(Counts(b.TabDefInit1), one);
  EXPECT_EQ(Counts(b.TabDefInit2), two);
  EXPECT_EQ(Counts(b.TabDefInit3), three);
  EXPECT_TRUE(std::is_sorted(b.TabDefInit1.begin(), b.TabDefInit1.end())) << "initial order";
  // Levels 0, 1 and 2 shuffle the first, second and third deck.
  for (int level : {0, 1, 2}) b.InitRandomCard(level);
  EXPECT_EQ(Counts(b.TabDefInit1), one);
  EXPECT_EQ(Counts(b.TabDefInit3), three);
  EXPECT_FALSE(std::is_sorted(b.TabDefInit1.begin(), b.TabDefInit1.end()));
}

TEST(BonusOffset, FollowsTheAspectRatioWithEachRangeStartingAtItsBound) {
  // Each pair tests a value inside a range and one at or near its lower end. The offsets don't
  // rise or fall steadily with the ratio, so each range has to be checked by itself.
  const std::pair<float, float> table[] = {{0.80f, -0.015f}, {0.74f, -0.015f}, {0.70f, 0.03f}, {0.63f, 0.03f},
                                           {0.5625f, 0.15f}, {0.51f, 0.15f},   {0.50f, 0.07f}, {0.43f, 0.07f}};
  for (const auto& [ratio, offset] : table) EXPECT_FLOAT_EQ(bonus::BonusScript::OffsetForAspect(ratio), offset) << ratio;
}

TEST_F(Bonus, ARoundDealsFourFaceDownCardsFromThePileToTheirSlots) {
  auto* b = Round(0);
  EXPECT_FLOAT_EQ(b->ScreenOffsetY, 0.15f) << "540x960 is 0.5625";
  EXPECT_TRUE(log.Contains("BounsStart1 ....... "));
  EXPECT_TRUE(log.Contains("InitRandomCard 0"));
  // The slots are 0.57 apart and run from high x to low, so card 0 gets the largest x.
  const float slots[] = {0.855f, 0.285f, -0.285f, -0.855f};
  for (int i = 0; i < 4; ++i) {
    rt::Object* c = rt.State<bonus::BonusCards>().tileObjects[i].get();
    ASSERT_NE(c, nullptr);
    // The deal takes the first four cards of the shuffled deck in order, and the kind becomes the
    // last part of the name.
    const int kind = b->TabDefInit1[i];
    EXPECT_EQ(c->name(), "Bonus_0_" + std::to_string(i) + "_" + std::to_string(kind));
    EXPECT_TRUE(log.Contains("InitRandomCard " + std::to_string(i) + " " + std::to_string(kind)));
    // 90, 180, 0 is face down; the turn to face up ends at 270 about x.
    EXPECT_LT(DegreesBetween(c->rotation(), core::EulerToQuat({90, 180, 0})), 1e-2);
    EXPECT_EQ(c->localScale(), core::Vec3(1.75f, 1.75f, 0.6f));
    EXPECT_NEAR(c->position().x, 0.228f * -0.25f, 1e-5);
    // The pile lies at z 0.15 - 0.61875 = -0.46875. The same screen offset of 0.15 is added to the
    // slots, which puts them at 0.65625.
    EXPECT_NEAR(c->position().z, 0.15f + 0.375f * -1.65f, 1e-5);
    EXPECT_NEAR(b->childCubeObjNewPos[i].x, slots[i], 1e-5);
    EXPECT_NEAR(b->childCubeObjNewPos[i].z, 0.15f + 0.50625f, 1e-5);
  }
  // The cards start on the pile and travel during the frames, so their slots are reached only
  // after this.
  Frames(32);  // 0.5 s
  for (int i = 0; i < 4; ++i) {
    const core::Vec3 p = rt.State<bonus::BonusCards>().tileObjects[i]->position();
    EXPECT_LT(glm::length(p - b->childCubeObjNewPos[i]), 1e-5) << "card " << i << " reached its slot";
  }
}

TEST_F(Bonus, ALevelBeyondTheDecksIsNotShuffled) {
  Round(7);
  // Without a deck for level 7 every card gets kind 0, while the name still carries the level.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(rt.State<bonus::BonusCards>().tileObjects[i]->name(), "Bonus_7_" + std::to_string(i) + "_0");
  EXPECT_TRUE(log.Contains("InitRandomCard 7"));
  // The call itself is logged, but the lines written per dealt card are not.
  EXPECT_FALSE(log.ContainsPrefix("InitRandomCard 0 "));
}

TEST_F(Bonus, ASecondRoundHoldsNewCardsAndLeavesTheOldOnes) {
  auto* b = Round(1);
  rt::Object* first = rt.State<bonus::BonusCards>().tileObjects[0].get();
  // Starting again replaces the stored references only; the four old cards stay in the scene,
  // which gives the eight counted below.
  b->BonusStart1();
  EXPECT_NE(rt.State<bonus::BonusCards>().tileObjects[0].get(), first);
  Frames(1);
  EXPECT_EQ(CardsInScene(), 8);
}

TEST_F(Bonus, TheChosenCardTurnsFaceUpAfterItsDelayAndSnaps) {
  auto* b = Round(2);
  // Lets the deal finish, so the turn is tested on cards at rest.
  Frames(32);
  ASSERT_TRUE(b->SelectCard(2, 0.25f));
  // Valid cards are 0 to 3; 4 is refused and returns false.
  EXPECT_FALSE(b->SelectCard(4, 0.25f));
  rt::Object* c = rt.State<bonus::BonusCards>().tileObjects[2].get();
  Frames(16);  // the delay
  EXPECT_LT(DegreesBetween(c->rotation(), core::EulerToQuat({90, 180, 0})), 1e-2);
  // A further 0.25 s is half of the turn: well away from face down, but not yet reported as open.
  Frames(16);
  EXPECT_GT(DegreesBetween(c->rotation(), core::EulerToQuat({90, 180, 0})), 60.0f) << "turning";
  EXPECT_FALSE(rt.State<bonus::BonusCards>().SeledCardOpened);
  // The delay of 0.25 s and the turn of 0.5 s take 48 frames; this brings the total to 49, one to
  // spare for the snap.
  Frames(17);
  EXPECT_TRUE(rt.State<bonus::BonusCards>().SeledCardOpened);
  EXPECT_LT(DegreesBetween(c->rotation(), core::EulerToQuat({270, 180, 0})), 1e-2);
  for (int i : {0, 1, 3})
    EXPECT_LT(DegreesBetween(rt.State<bonus::BonusCards>().tileObjects[i]->rotation(), core::EulerToQuat({90, 180, 0})), 1e-2);
}

TEST_F(Bonus, AllCardsTurnFaceDownAgain) {
  auto* b = Round(0);
  Frames(32);
  b->SelectCard(0, 0.01f);
  // 40 frames are 0.625 s, enough for the delay of 0.01 s and the half-second turn.
  Frames(40);
  ASSERT_TRUE(rt.State<bonus::BonusCards>().SeledCardOpened);
  b->StartToBackground();
  for (int f = 0; f < 40; ++f) {
    rt.Step(kDt);
    // This turn isn't run by the step; the caller has to drive it each frame.
    b->UpdateRotateToBackGround(kDt);
  }
  // The three cards that were never opened must end face down as well, not turned over by the
  // shared turn.
  for (int i = 0; i < 4; ++i)
    EXPECT_LT(DegreesBetween(rt.State<bonus::BonusCards>().tileObjects[i]->rotation(), core::EulerToQuat({90, 180, 0})), 1e-2);
  EXPECT_TRUE(log.Contains("UpdateRotateToBackGround 0"));
  EXPECT_TRUE(log.Contains("UpdateRotateToBackGround 3"));
  b->BonusStart1();
  EXPECT_FALSE(rt.State<bonus::BonusCards>().SeledCardOpened) << "a new round clears the result";
}

}  // namespace
