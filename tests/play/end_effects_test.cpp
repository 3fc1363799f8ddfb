// End effects: the new-record and game-over texts, the falling game-over text, explosions.
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include "content/scenes/parts.h"
#include "screens/play/final_proc.h"
#include "screens/play/effects_spawner.h"
#include "screens/play/text_proc.h"
#include "engine/core/log.h"
#include "platform/headless/headless.h"
#include "engine/runtime/render.h"

namespace {

// Handed to the base fixture as the frame length, so `Frames(n)` plays n / 60 s and expected
// positions follow as speed times n times `kDt`.
constexpr float kDt = 1.0f / 60.0f;

struct EndEffects : test_support::GameTest {
  EndEffects() : GameTest(kDt) {
    content::RegisterPlayResources(rt);
    host = rt.CreateObject("Effects");
  }
  // Carries the component under test in most cases; the runtime creates it, and no test deletes
  // it.
  rt::Object* host;
};

TEST_F(EndEffects, NewRecordTextComesToRestWaitsThenMovesBackAndGoes) {
  auto* tp = host->AddComponent<play::TextProc>();
  tp->NewRecordObjSpeed = {0, -10};  // comes down from above
  tp->NewRecordObjStartPosition = {0, 5, -8};
  tp->NewRecordObjEndPosition = {0, 2, -8};
  Frames(1);
  tp->CreateNewRecord("up");
  EXPECT_TRUE(log.Contains("Create new record text!\n"));
  rt::Object* text = tp->childNewRecordObj.get();
  ASSERT_NE(text, nullptr);
  // A tenth of a second at -10 per second: from 5 down to 4.
  Frames(6);
  EXPECT_NEAR(text->position().y, 4.0f, 1e-3);
  EXPECT_TRUE(log.Contains("p1!\n"));
  // Once at or below its end height it is put exactly there.
  Frames(24);
  EXPECT_EQ(text->position(), core::Vec3(0, 2, -8));
  Frames(130);  // t = 2.67: resting
  EXPECT_EQ(text->position(), core::Vec3(0, 2, -8));
  EXPECT_FALSE(log.Contains("p2!\n"));
  // The rest ends at 3 s. At 3.67 s the text is about 6.7 above its end height, and the tolerance
  // of 0.2 covers one frame of travel, 0.17.
  Frames(60);  // t = 3.67: moving against its speed, here upward
  EXPECT_NEAR(text->position().y, 2.0f + 10 * (3.67f - 3.0f), 0.2f);
  EXPECT_TRUE(log.Contains("p2!\n"));
  Frames(120);  // past 5.5
  EXPECT_FALSE(tp->childNewRecordObj);
  EXPECT_TRUE(log.Contains("p3!\n"));
}

TEST_F(EndEffects, NewRecordAtItsEndHeightIsPlacedAtOnceAndASecondOneGoesAtOnce) {
  auto* tp = host->AddComponent<play::TextProc>();
  // Only the end position is set; start and speed keep their defaults, and the text must still be
  // in place after one frame.
  tp->NewRecordObjEndPosition = {1, 0, -8};
  Frames(1);
  tp->CreateNewRecord("");
  Frames(1);
  ASSERT_TRUE(tp->childNewRecordObj);
  EXPECT_EQ(tp->childNewRecordObj->position(), core::Vec3(1, 0, -8));
  Frames(30);
  EXPECT_EQ(tp->childNewRecordObj->position(), core::Vec3(1, 0, -8));
  // 351 frames since creation make 5.85 s, past the 5.5 s at which the text goes.
  Frames(320);
  ASSERT_FALSE(tp->childNewRecordObj);
  // Its age is never reset, so the next text is past its time on its first frame.
  host->SendMessage("CreateNewRecord", std::string("again"));
  // Checked before the next frame, so that a text removed at once is told apart from one never
  // created.
  ASSERT_TRUE(tp->childNewRecordObj);
  Frames(1);
  EXPECT_FALSE(tp->childNewRecordObj);
}

TEST_F(EndEffects, GameOverTextGlidesToRestAndStays) {
  auto* tp = host->AddComponent<play::TextProc>();
  // Start and end are equal, so the text counts as arrived on its first frame and must not move.
  tp->GemaOverObjStartPosition = {0, 0, -8};
  tp->GemaOverObjEndPosition = {0, 0, -8};
  Frames(1);
  tp->CreateGameOver("");
  EXPECT_TRUE(log.Contains("Create game over!\n"));
  Frames(1);
  ASSERT_TRUE(tp->childGemaOverObj);
  EXPECT_EQ(tp->childGemaOverObj->position(), core::Vec3(0, 0, -8));

  // The first text has to be gone before the second is created with another start and speed.
  tp->DestroyGameOver("");
  Frames(1);
  EXPECT_FALSE(tp->childGemaOverObj);
  tp->GemaOverObjSpeed = {2, -10};
  tp->GemaOverObjStartPosition = {0, 0.5f, -8};
  tp->CreateGameOver("");
  Frames(1);
  // Above its rest height it moves by its speed on x and y.
  EXPECT_NEAR(tp->childGemaOverObj->position().x, 2 * kDt, 1e-4);
  EXPECT_NEAR(tp->childGemaOverObj->position().y, 0.5f - 10 * kDt, 1e-4);
  // The drop of 0.5 takes only about three frames. By then x has drifted by up to 0.1, so resting
  // at exactly 0 shows that the whole position is set, not just the height.
  Frames(300);
  EXPECT_EQ(tp->childGemaOverObj->position(), core::Vec3(0, 0, -8));
}

TEST_F(EndEffects, FinalProcDropsAHalfTransparentTextToHeightZero) {
  auto* fp = host->AddComponent<play::FinalProc>();
  Frames(1);
  fp->CreateGameOver("");
  rt::Object* text = fp->resobj[0].get();
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->position().y, 7.0f);
  auto* mr = text->GetComponent<rt::MeshRenderer>();
  ASSERT_NE(mr, nullptr);
  EXPECT_EQ(mr->sharedMaterials[0]->color, core::Vec4(1, 1, 1, 0.5f));
  // The half transparency belongs to this text's own material; the one loaded by name must stay
  // opaque for other users.
  EXPECT_EQ(rt.LoadMaterial("Text/text_gameover")->color, core::Vec4(1, 1, 1, 1));
  // Half a second at 10 per second: from 7 down to 2.
  Frames(30);
  EXPECT_NEAR(text->position().y, 7.0f - 30 * 10 * kDt, 1e-3);
  // Unchecked, a full second of falling would end at -3, so the stop at 0 is what is tested here.
  Frames(30);
  EXPECT_FLOAT_EQ(text->position().y, 0.0f);
  EXPECT_FLOAT_EQ(text->position().z, -4.9f);
  Frames(30);
  EXPECT_FLOAT_EQ(text->position().y, 0.0f);
}

TEST_F(EndEffects, ExplosionCopiesGoAfterTheirLifetimeOnTheGalaxyLayer) {
  host->AddComponent<play::EffectsSpawner>();
  // Placed on another object and given no pointer to the spawner, which has registered itself with
  // the runtime by the end of its first frame.
  auto* fp = rt.CreateObject("Final")->AddComponent<play::FinalProc>();
  Frames(1);
  ASSERT_EQ(play::EffectsSpawner::Registered(rt), host->GetComponent<play::EffectsSpawner>());
  fp->CreateFinalTime("");
  rt::Object* boom = rt.Find("MyExplosion");
  ASSERT_NE(boom, nullptr);
  EXPECT_EQ(boom->position(), core::Vec3(0, 0, 0.5f));
  auto* ps = boom->GetComponent<rt::ParticleSystem>();
  EXPECT_EQ(ps->sortingLayer, "Galaxy");
  EXPECT_EQ(ps->sortingOrder, -50);
  // The next text is turned to face the camera.
  EXPECT_NEAR(glm::dot(fp->quatAng, core::EulerToQuat({-90, 180, 0})), 1.0f, 1e-5);
  // The division drops the fraction, so two frames are added: a lifetime of 1.01 s gives 60.6, cut
  // to 60, and 62 frames are run. The lifetime is read before these frames, as the particle system
  // goes with its object.
  Frames(static_cast<int>(ps->startLifetime / kDt) + 2);
  EXPECT_EQ(rt.Find("MyExplosion"), nullptr);
}

TEST_F(EndEffects, ASecondHelperIsReportedAndTakesOver) {
  host->AddComponent<play::EffectsSpawner>();
  Frames(1);
  EXPECT_FALSE(log.Contains("Multiple instances of SpecialEffectsHelper!"));
  auto* second = rt.CreateObject("More")->AddComponent<play::EffectsSpawner>();
  Frames(1);
  EXPECT_TRUE(log.Contains("Multiple instances of SpecialEffectsHelper!"));
  EXPECT_EQ(play::EffectsSpawner::Registered(rt), second);
  // The first helper is still alive, but the registration is not handed back to it: once the
  // registered one goes, there is none.
  rt.DestroyNow(rt.Find("More"));
  EXPECT_EQ(play::EffectsSpawner::Registered(rt), nullptr);
}

}  // namespace
