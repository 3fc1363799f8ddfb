// The board's art as the play screen uses it: the mole opening in time with its cues, the clips and
// faces behind each name, and the pictures that stand up to face the camera or lie on a tile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>

#include "board_view/board_component.h"
#include "content/art/art.h"
#include "content/scenes/board_art.h"
#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "platform/headless/headless.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/store.h"

namespace {

using core::Vec3;
// Step of the runner and of the sampled timeline, and the divisor that turns clip lengths into
// frames; these must agree for the cue checks to hold.
constexpr float kDt = 1.0f / 60.0f;

// The board's part and the real HUD (with its camera) of the play screen.
class BoardArt : public ::testing::Test {
 protected:
  // Order matters: the store, the resources and the scene builders are in place before
  // LoadSceneNow builds the play screen from them. Menu is registered with an empty builder, so
  // that name exists but builds nothing.
  BoardArt() {
    core::SetLogToStderr(false);
    rt.device().screenWidth = 540;
    rt.device().screenHeight = 960;
    rt.SetStore(std::make_shared<rt::MemoryStore>());
    content::RegisterBoardResources(rt);
    content::RegisterPlayResources(rt);
    rt.RegisterScene("Menu", [](rt::Runtime&) {});
    rt.RegisterScene("MainGame", [](rt::Runtime& r) {
      content::BuildMainGameHud(r);
      content::BuildMainGameBoard(r);
    });
    rt.LoadSceneNow("MainGame");
  }
  // The log switch belongs to the process and not to this runtime, so it is turned back on for the
  // tests that follow.
  ~BoardArt() override { core::SetLogToStderr(true); }

  // Gives an empty string while the renderer has no sprite, so the result can be compared without
  // a null check.
  std::string MoleSprite() {
    auto* r = rt.Find("Board/AnimGroup/Mole")->GetComponent<rt::SpriteRenderer>();
    return r->sprite ? r->sprite->path : "";
  }
  float ClipTime() { return rt.Find("Board")->GetComponent<rt::Animator>()->clipTime(); }
  // Where the board would put a prefab, and the named child of it.
  rt::Object* Child(const char* prefab, Vec3 at, Vec3 euler, const char* child) {
    rt::Object* o = rt.Instantiate(prefab, at, core::EulerToQuat(euler));
    // Null when either the prefab or the named child is missing; callers assert on it before use.
    return o ? o->Find(child) : nullptr;
  }
  Vec3 CameraForward() { return rt.Find("Main Camera")->forward(); }

  // Declared before the runner, which is built from it: members are constructed in this order and
  // destroyed in reverse.
  rt::Runtime rt;
  headless::Runner runner{rt, kDt};
};

// The timeline is a plain function of the clip's time, so it is tested here without a scene. The
// suffix _0 is the hidden mole and _8 the fully risen one.
TEST(MoleTimeline, HidesPopsLooksAroundBlinksAndDucks) {
  const struct {
    float t;
    const char* frame;
  } cases[] = {
      {0.5f, "front_0"}, {1.19f, "front_0"}, {1.6f, "front_8"}, {2.1f, "left_8"},   {2.7f, "right_8"},
      {3.0f, "front_8"}, {3.15f, "blink_8"}, {3.4f, "front_8"}, {3.9f, "front_0"}, {5.4f, "front_0"},
  };
  for (const auto& c : cases) EXPECT_EQ(content::MoleFrameAt(c.t), std::string("Opening/Mole/") + c.frame) << c.t;
  // On the way up it shows partial rises, eyes open; on the way down, eyes shut.
  EXPECT_EQ(content::MoleFrameAt(1.28f).rfind("Opening/Mole/front_", 0), 0u);
  // With both end frames ruled out and the prefix checked, the picture at 1.28 seconds has to be
  // one of the partial rises.
  EXPECT_NE(content::MoleFrameAt(1.28f), "Opening/Mole/front_0");
  EXPECT_NE(content::MoleFrameAt(1.28f), "Opening/Mole/front_8");
  EXPECT_EQ(content::MoleFrameAt(3.6f).rfind("Opening/Mole/blink_", 0), 0u);
}

TEST(MoleTimeline, RiseOnlyGrowsOnTheWayUpAndOnlyShrinksOnTheWayDown) {
  float last = 0;
  for (float t = 0; t < content::kMoleDownAt; t += 0.01f) {
    EXPECT_GE(content::MoleRiseAt(t), last) << t;
    last = content::MoleRiseAt(t);
  }
  // An exact comparison: the rise must have reached its full value by the last sample before
  // kMoleDownAt, not merely come near it.
  EXPECT_EQ(last, 1.0f);
  // last is carried over from the way up, so the first sample of the descent is also held against
  // the top.
  for (float t = content::kMoleDownAt; t < content::kOpeningLength; t += 0.01f) {
    EXPECT_LE(content::MoleRiseAt(t), last) << t;
    last = content::MoleRiseAt(t);
  }
  EXPECT_EQ(last, 0.0f);
  EXPECT_EQ(content::HoleOpacityAt(0), 0.0f);
  EXPECT_EQ(content::HoleOpacityAt(2.0f), 1.0f);
  EXPECT_EQ(content::HoleOpacityAt(5.0f), 0.0f);
}

TEST_F(BoardArt, EveryOpeningFrameIsARegisteredPicture) {
  // Sampled at the game's own frame step, with the set keeping each path once. The minimum of 12
  // catches a timeline that is stuck on a few pictures.
  std::set<std::string> shown;
  for (float t = 0; t <= content::kOpeningLength; t += kDt) shown.insert(content::MoleFrameAt(t));
  EXPECT_GE(shown.size(), 12u);
  for (const auto& path : shown) {
    auto s = rt.LoadSprite(path);
    ASSERT_NE(s, nullptr) << path;
    // A sprite entry is not enough: it must also carry the function that draws it.
    EXPECT_TRUE(s->make) << path;
  }
}

TEST_F(BoardArt, TheMolePopsWithItsUpCueAndIsGoneByTheEndOfItsDownCue) {
  std::vector<std::pair<long, std::string>> frames;  // frame -> mole picture
  // Runs until the opening switches its group off, with a cap of 600 frames, which is 10 seconds
  // at this step.
  while (rt.Find("Board/AnimGroup")->activeSelf() && rt.frameCount() < 600) {
    runner.StepOne();
    frames.push_back({rt.frameCount(), MoleSprite()});
    // Compared at the animator's own clip time rather than the frame count, so a delay before the
    // clip starts does not matter.
    EXPECT_EQ(MoleSprite(), content::MoleFrameAt(ClipTime())) << rt.frameCount();
  }
  long up = -1, down = -1;
  // The sound history records the frame each clip was played on, which ties the cues to the
  // pictures collected above. If a clip played twice, the later frame would count.
  for (const auto& s : rt.soundHistory()) {
    if (s.clip == "Audio/GroundhogUp") up = s.frame;
    if (s.clip == "Audio/GroundhogDown") down = s.frame;
  }
  // A cue that never played is still -1 and stops the test here, before the frame arithmetic below
  // uses it.
  ASSERT_GT(up, 0);
  ASSERT_GT(down, up);
  const auto pictureAt = [&](long frame) {
    for (const auto& [f, p] : frames)
      if (f == frame) return p;
    // An explicit std::string, because both returns of the lambda must deduce the same type.
    return std::string();
  };
  // Seconds to whole frames, rounded to the nearest: a clip of 0.5 seconds would be 30 frames.
  const long upLength = std::lround(sound::ClipLength(sound::ClipId::MoleUp) / kDt);
  const long downLength = std::lround(sound::ClipLength(sound::ClipId::MoleDown) / kDt);
  // Three frames, 0.05 seconds, on either side of a cue leave room for the frame on which the
  // picture actually changes.
  EXPECT_EQ(pictureAt(up - 3), "Opening/Mole/front_0") << "hidden before its cue";
  EXPECT_NE(pictureAt(up + 3), "Opening/Mole/front_0") << "coming up with its cue";
  EXPECT_EQ(pictureAt(up + upLength), "Opening/Mole/front_8") << "up by the end of its cue";
  EXPECT_NE(pictureAt(down - 3), "Opening/Mole/front_0") << "still up before its down cue";
  EXPECT_EQ(pictureAt(down + downLength), "Opening/Mole/front_0") << "gone by the end of its cue";
}

TEST_F(BoardArt, EachBoardCueWearsItsOwnSound) {
  using sound::ClipId;
  const std::pair<const char*, ClipId> cues[] = {
      {"Audio/Paired", ClipId::Pair},         {"Audio/Dick", ClipId::Select},    {"Audio/Reshuffle", ClipId::Reshuffle},
      {"Audio/Final", ClipId::Cleared},       {"Audio/GameOver", ClipId::GameOver}, {"Audio/Good", ClipId::Praise},
      {"Audio/Start", ClipId::Start},         {"Audio/ShakeDown", ClipId::Sink}, {"Audio/GroundhogUp", ClipId::MoleUp},
      {"Audio/GroundhogDown", ClipId::MoleDown}, {"Audio/NoPair", ClipId::NoPair},
  };
  for (const auto& [path, id] : cues) {
    auto clip = rt.LoadClip(path);
    ASSERT_NE(clip, nullptr) << path;
    EXPECT_FLOAT_EQ(clip->lengthSeconds, sound::ClipLength(id)) << path;
    EXPECT_EQ(clip->sampleRate, sound::kSampleRate) << path;
    // Comparing every sample also catches two clips that were swapped but happen to have the same
    // length.
    EXPECT_EQ(clip->Samples(), sound::MakeClip(id)) << path;
  }
}

TEST_F(BoardArt, EachFaceNameShowsThePictureOfItsIndexAndFitsTheTileTop) {
  const auto& names = board_view::BoardComponent::TabDefFruitSpritesName;
  for (size_t p = 0; p < names.size(); p += 3) {  // every third keeps the test quick
    auto s = rt.LoadSprite("Sprite/Fruit/Cells/" + std::string(names[p]));
    ASSERT_NE(s, nullptr) << names[p];
    // With no text rasterizer the face falls back to the drawn set, so the result does not depend
    // on installed fonts. The position in the name table must equal the picture's index.
    EXPECT_EQ(s->Pixels(nullptr).rgba, art::FallbackFace(static_cast<int>(p)).rgba) << names[p];
    EXPECT_LT(s->worldSize.x, 0.27f) << names[p];
    EXPECT_LT(s->worldSize.y, 0.33f) << names[p];
  }
}

// The sprite's own +z is the way it is seen from; it must be the camera's.
void ExpectFacesCamera(rt::Object* o, Vec3 forward, const char* what) {
  ASSERT_NE(o, nullptr) << what;
  // For unit vectors a dot product above 0.999 means less than about 2.6 degrees between the two
  // directions.
  EXPECT_GT(glm::dot(o->forward(), forward), 0.999f) << what;
}

TEST_F(BoardArt, StandingPicturesFaceThePlayCamera) {
  const Vec3 cell{0.285f, 0, 0.69f};
  ExpectFacesCamera(Child("General/Mushroom", cell + Vec3(0, 0.15f, -0.12f), {15, 0, 0}, "Cap"), CameraForward(),
                    "mushroom");
  ExpectFacesCamera(Child("General/HintArrow", cell + Vec3(0, 0.38f, 0), {20, 0, 0}, "Arrow"), CameraForward(), "hint");
  // The heap's prefab is placed turned by -90 and 180 degrees, so the child must undo that turn to
  // face the camera.
  ExpectFacesCamera(Child("General/Mound", cell, {-90, 180, 0}, "Heap"), CameraForward(), "heap");
}

// The lowest edge of a standing sprite, in the world.
Vec3 Foot(rt::Object* o) {
  const auto* r = o->GetComponent<rt::SpriteRenderer>();
  // Goes half the drawn height down the sprite's own up axis, so the lean of the picture is
  // included.
  return o->position() + o->up() * (-0.5f * r->drawSize().y);
}

TEST_F(BoardArt, TheMushroomAndThePathHeapsStandOnTheirCell) {
  const Vec3 cell{-0.57f, 0, 0.345f};
  for (rt::Object* o : {Child("General/Mushroom", cell + Vec3(0, 0.15f, -0.12f), {15, 0, 0}, "Cap"),
                        Child("General/Mound", cell, {-90, 180, 0}, "Heap")}) {
    ASSERT_NE(o, nullptr);
    const Vec3 foot = Foot(o);
    EXPECT_NEAR(foot.x, cell.x, 1e-4f) << o->name();
    // Looser in z than in x, because a picture leaning about the x axis has its foot moved in z
    // but not sideways.
    EXPECT_NEAR(foot.z, cell.z, 0.06f) << o->name();
    EXPECT_LT(foot.y, 0.0f) << o->name() << " floats";
    EXPECT_GT(foot.y, -0.06f) << o->name() << " sinks";
  }
}

TEST_F(BoardArt, TheHintArrowPointsDownAtItsTileFromAboveIt) {
  const Vec3 cell{0, 0, 0};
  rt::Object* arrow = Child("General/HintArrow", cell + Vec3(0, 0.38f, 0), {20, 0, 0}, "Arrow");
  ASSERT_NE(arrow, nullptr);
  const Vec3 tip = Foot(arrow);
  EXPECT_GT(tip.y, 0.16f) << "below the tile's top";
  EXPECT_NEAR(tip.x, cell.x, 1e-4f);
  // 0.165 is half the depth of the tile's top, so the tip has to be over the tile itself.
  EXPECT_LT(std::fabs(tip.z - cell.z), 0.165f) << "off the tile";
  // Seen from the play camera the whole arrow, bobbed up, stays below the far edge of its tile's top,
  // so the fruit of the tile behind stays in sight.
  rt::Object* cam = rt.Find("Main Camera");
  const Vec3 top = arrow->position() + arrow->up() * (0.5f * arrow->GetComponent<rt::SpriteRenderer>()->drawSize().y);
  const Vec3 farEdge = cell + Vec3(0, 0.16f, 0.165f);
  // Projects the difference on the camera's up axis: a negative result means the arrow's top
  // appears lower than the far edge. The added 0.04 is the height of the bob.
  EXPECT_LT(glm::dot(top + Vec3(0, 0.04f, 0) - farEdge, cam->up()), 0.0f) << "over the tile behind";
  // The glow is a sibling of the arrow, so it is reached through the arrow's parent.
  rt::Object* glow = arrow->parent() ? arrow->parent()->FindChild("Glow") : nullptr;
  ASSERT_NE(glow, nullptr) << "the hinted tile glows";
  EXPECT_GT(glm::dot(glow->forward(), Vec3(0, -1, 0)), 0.999f) << "laid on the tile";
  EXPECT_NEAR(glow->position().y, 0.16f, 0.02f);
  EXPECT_GT(glow->GetComponent<rt::SpriteRenderer>()->drawSize().x, 0.27f) << "reaching round the tile";
}

TEST_F(BoardArt, TheSelectionFrameLiesOnTheSelectedFaceAndSurroundsIt) {
  // The board shows its marker 0.3 over and 0.1 behind the face, leaned 20°.
  const Vec3 face{0.57f, 0.161f, -0.3f};
  // The prefab is placed at (0.57, 0.461, -0.2), so its Frame child must cancel both the offset
  // and the lean to end up flat at (0.57, just over 0.161, -0.3).
  rt::Object* frame = Child("General/SelArrow", face + Vec3(0, 0.3f, 0.1f), {20, 0, 0}, "Frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(frame->position().x, face.x, 1e-4f);
  EXPECT_NEAR(frame->position().z, face.z, 1e-4f);
  EXPECT_GT(frame->position().y, face.y);
  EXPECT_LT(frame->position().y, face.y + 0.03f);
  EXPECT_GT(glm::dot(frame->forward(), Vec3(0, -1, 0)), 0.999f) << "seen from above";
  const auto size = frame->GetComponent<rt::SpriteRenderer>()->drawSize();
  // These are the limits that the face pictures must stay under, so a frame larger than both goes
  // round any face that keeps them.
  EXPECT_GT(size.x, 0.27f);
  EXPECT_GT(size.y, 0.33f);
}

}  // namespace
