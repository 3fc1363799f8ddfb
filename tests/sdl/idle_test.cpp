// Frames that show nothing new are not drawn; a change, a forced redraw and slow ambient motion are;
// pictures are kept on the GPU only; a frame drawn only where it changed matches the whole frame;
// the sound device lets its thread go while nothing rings (paused, or silent a while in play) and
// is back for the next clip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/render.h"
#include "platform/sdl/frontend.h"
#include "platform/sdl/sound.h"
#include "tests/sdl/scene_fixture.h"

namespace {

constexpr int kW = 160, kH = 240;

class Idle : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    sdltest::LoadTestScene(rt_, &scene_);
    sdlfe::WindowOptions opt;
    opt.width = kW;
    opt.height = kH;
    std::string err;
    ASSERT_TRUE(fe_.Open(opt, &err)) << err;
    fe_.SetSkipUnchanged(true);
  }
  // Frames drawn out of `n` stepped.
  long Run(int n) {
    const long before = fe_.framesDrawn();
    for (int i = 0; i < n; ++i) {
      fe_.PumpEvents();
      fe_.StepAndDraw(1.0f / 60);
      fe_.Present();
    }
    return fe_.framesDrawn() - before;
  }
  rt::Runtime rt_;
  sdltest::TestScene scene_;
  sdlfe::Frontend fe_{rt_};
};

TEST_F(Idle, AFrameWithNoChangeDrawsNothing) {
  EXPECT_EQ(Run(1), 1) << "the first frame is always drawn";
  EXPECT_EQ(Run(30), 0);
  EXPECT_EQ(fe_.framesRun(), 31) << "the game still runs every frame";
}

TEST_F(Idle, ChangesAndRedrawsAreDrawnOnce) {
  fe_.StepAndDraw(1.0f / 60);
  const rt::Image first = fe_.ReadPixels();
  fe_.Present();
  Run(2);
  scene_.text->SetText("changed");
  EXPECT_EQ(Run(5), 1);
  scene_.tiles[1]->SetLocalPosition({0, 0.2f, 0});
  EXPECT_EQ(Run(5), 1);
  fe_.RedrawNext();
  EXPECT_EQ(Run(5), 1);
  // Everything put back and drawn after skipped frames: the very first picture.
  scene_.text->SetText("Level 12  03:45");
  scene_.tiles[1]->SetLocalPosition({0, 0, 0});
  Run(3);
  fe_.RedrawNext();
  ASSERT_TRUE(fe_.StepAndDraw(1.0f / 60));
  const rt::Image again = fe_.ReadPixels();
  fe_.Present();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(again.rgba, first.rgba);
}

TEST_F(Idle, AmbientMotionIsShownAtALowerRate) {
  Run(2);
  rt::Object* spin = rt_.CreateObject("Spin");
  spin->SetAmbient(true);
  // Something to see turning: a frame that changes no pixel is not drawn at all.
  spin->AddComponent<rt::SpriteRenderer>()->sprite = scene_.faces[0]->GetComponent<rt::SpriteRenderer>()->sprite;
  Run(1);
  long drawn = 0;
  for (int i = 0; i < 60; ++i) {
    spin->SetLocalEulerAngles({0, 0, static_cast<float>(i)});
    drawn += Run(1);
  }
  // One second of motion every frame, shown about ten times.
  EXPECT_GE(drawn, 8);
  EXPECT_LE(drawn, 12);
}

TEST_F(Idle, PicturesLetTheirPixelsGoOnceUploaded) {
  auto* face = scene_.faces[0]->GetComponent<rt::SpriteRenderer>();
  face->sprite->Pixels(nullptr);
  ASSERT_TRUE(face->sprite->holdsPixels());
  Run(1);
  EXPECT_FALSE(face->sprite->holdsPixels());
  const long uploads = fe_.renderer().textureUploads();
  scene_.tiles[0]->SetLocalPosition({0, 0.1f, 0});
  EXPECT_EQ(Run(1), 1);
  EXPECT_EQ(fe_.renderer().textureUploads(), uploads) << "drawn from the texture, not made again";
  EXPECT_FALSE(face->sprite->holdsPixels());
}

TEST_F(Idle, EveryFrameIsDrawnWhenSkippingIsOff) {
  fe_.SetSkipUnchanged(false);
  EXPECT_EQ(Run(10), 10);
}

// Kept in a target of its own or in the window itself (an offscreen window's pbuffer,
// a CPU renderer's X window), which a swap leaves as it is.
class KeptFrames : public Idle, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Idle::SetUp();
    if (GetParam() && !fe_.framesKeptInWindow()) GTEST_SKIP() << "this window does not keep its pixels through a swap";
    // What the window uses without multisampling; asked for so the test holds wherever it runs.
    fe_.renderer().SetKeptFrames(true, GetParam());
    Frame();
  }
  // One frame; true when it was drawn.
  bool Frame() {
    fe_.PumpEvents();
    const bool drawn = fe_.StepAndDraw(1.0f / 60);
    if (drawn) picture_ = fe_.ReadPixels();
    fe_.Present();
    return drawn;
  }
  long Redrawn() { return fe_.renderer().stats().redrawnPixels; }
  // The picture of the standing scene drawn from nothing.
  rt::Image Whole() {
    fe_.renderer().SetKeptFrames(true, GetParam());
    fe_.RedrawNext();
    EXPECT_TRUE(Frame());
    EXPECT_EQ(Redrawn(), kW * kH);
    return picture_;
  }
  rt::Image picture_;
};

TEST_P(KeptFrames, APartlyDrawnFrameMatchesTheWholeFrame) {
  struct Case {
    const char* what;
    std::function<void(sdltest::TestScene&)> change;
  };
  const Case cases[] = {
      {"text changed", [](sdltest::TestScene& s) { s.text->SetText("Level 12  03:46"); }},
      {"tile lifted", [](sdltest::TestScene& s) { s.tiles[1]->SetLocalPosition({0, 0.3f, 0}); }},
      {"face hidden", [](sdltest::TestScene& s) { s.faces[0]->SetActive(false); }},
      {"face shown again", [](sdltest::TestScene& s) { s.faces[0]->SetActive(true); }},
      {"panel recoloured", [](sdltest::TestScene& s) {
         s.panel->GetComponent<rt::UIImage>()->color = {0.2f, 0.9f, 0.4f, 0.5f};
       }},
      {"tiles moved over each other", [](sdltest::TestScene& s) {
         s.tiles[2]->SetLocalPosition({-1.2f, 0.1f, 0.2f});
         s.tiles[0]->SetLocalPosition({-1.0f, 0.2f, 0});
       }},
      {"round plate moved over the panel", [](sdltest::TestScene& s) {
         s.rounded->GetComponent<rt::RectTransform>()->Place({0, 0}, {200, 100}, {300, 160}, {0, 0});
         s.rounded->GetComponent<rt::UIImage>()->color = {0.9f, 0.1f, 0.8f, 0.7f};
       }},
      {"a tile and the text far apart, drawn as two pieces", [](sdltest::TestScene& s) {
         s.tiles[0]->SetLocalPosition({-1.6f, 0.1f, 0});
         s.text->SetText("Level 12  03:47");
       }},
      {"panel raised above the plate, nothing else changed", [](sdltest::TestScene& s) {
         rt::Object* canvas = s.panel->parent();
         s.panel->SetParent(s.rounded);
         s.panel->SetParent(canvas);  // now its canvas's last child
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change(scene_);
    ASSERT_TRUE(Frame());
    EXPECT_GT(Redrawn(), 0);
    EXPECT_LT(Redrawn(), kW * kH) << "drawn whole: the case checks nothing";
    const rt::Image part = picture_;
    const rt::Image whole = Whole();
    ASSERT_EQ(part.rgba.size(), whole.rgba.size());
    EXPECT_TRUE(part.rgba == whole.rgba);
  }
}

// A garden on the backdrop layer, kept drawn apart and copied into each changed piece:
// what it stands for (a clear and its blended picture) comes out the same.
TEST_P(KeptFrames, AKeptBackdropDrawsTheSamePicture) {
  const rt::Image bare = picture_;
  rt::Object* garden = rt_.CreateObject("Garden");
  garden->SetPosition({0, 0, 6});
  auto* sr = garden->AddComponent<rt::SpriteRenderer>();
  sr->sprite = scene_.faces[0]->GetComponent<rt::SpriteRenderer>()->sprite;
  sr->size = {6, 4};
  sr->color = {1, 1, 1, 0.6f};
  sr->sortingLayer = "Background";
  ASSERT_TRUE(Frame());
  // Drawn the old way, every layer in turn: the garden blended over the clear colour.
  fe_.renderer().SetKeptFrames(false);
  fe_.RedrawNext();
  ASSERT_TRUE(Frame());
  const rt::Image plain = picture_;
  const rt::Image kept = Whole();
  EXPECT_TRUE(kept.rgba == plain.rgba);
  EXPECT_FALSE(kept.rgba == bare.rgba) << "the garden is drawn";

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"a tile lifted in front of it", [&] { scene_.tiles[1]->SetLocalPosition({0, 0.4f, 0}); }},
      {"the garden recoloured", [&] { sr->color = {0.5f, 0.5f, 1, 0.8f}; }},
      {"the garden moved", [&] { garden->SetPosition({0.7f, 0, 6}); }},
      {"a tile pushed behind it, drawn in turn", [&] { scene_.tiles[0]->SetLocalPosition({0, 0, 8}); }},
      {"the tile back in front", [&] { scene_.tiles[0]->SetLocalPosition({-1.6f, 0.1f, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ASSERT_TRUE(Frame());
    EXPECT_LT(Redrawn(), kW * kH) << "drawn whole: the case checks nothing";
    const rt::Image part = picture_;
    const rt::Image whole = Whole();
    EXPECT_TRUE(part.rgba == whole.rgba);
  }
}

TEST_P(KeptFrames, LargeAmbientMotionIsShownLessOften) {
  rt::Object* spin = rt_.CreateObject("Sunburst");
  spin->SetAmbient(true);
  spin->SetLocalScale({12, 12, 1});
  spin->AddComponent<rt::SpriteRenderer>()->sprite = scene_.faces[0]->GetComponent<rt::SpriteRenderer>()->sprite;
  Frame();
  long drawn = 0;
  for (int i = 0; i < 240; ++i) {
    spin->SetLocalEulerAngles({0, 0, static_cast<float>(i)});
    drawn += Frame();
  }
  // Four seconds of motion over most of the window: a picture every two seconds or so,
  // not ten a second.
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 3);
}

TEST_P(KeptFrames, AChangeNothingShowsDrawsNoPixel) {
  // Moves an object with nothing to draw: the scene's digest changes, the picture does not.
  rt::Object* empty = rt_.CreateObject("Empty");
  Frame();
  empty->SetLocalPosition({3, 0, 1});
  const long drawn = fe_.framesDrawn();
  EXPECT_FALSE(Frame());
  EXPECT_EQ(fe_.framesDrawn(), drawn);
}

TEST_P(KeptFrames, ATextChangeRedrawsItsCornerOnly) {
  scene_.text->SetText("Level 12  03:46");
  ASSERT_TRUE(Frame());
  EXPECT_LT(Redrawn(), kW * kH / 5);
}

INSTANTIATE_TEST_SUITE_P(Where, KeptFrames, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "InWindow" : "OwnTarget"; });

// The process's threads: an open device has a mixing thread of its own, a resting one none.
long Threads() {
  long n = 0;
  for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

std::shared_ptr<rt::AudioClip> Clip(int* made) {
  auto clip = std::make_shared<rt::AudioClip>();
  clip->path = "Test/Beep";
  clip->sampleRate = 22050;
  // Long enough to ring through the test whatever the machine's load.
  clip->make = [made] {
    ++*made;
    return std::vector<float>(22050 * 10, 0.25f);
  };
  return clip;
}

TEST(SoundRest, TheDeviceRestsOnlyWhenSilentAndPlaysAgainAtOnce) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  sdlfe::Sound sound;
  ASSERT_TRUE(sound.open());
  const long open = Threads();
  int made = 0;
  const auto clip = Clip(&made);
  sound.Play({0, clip->path, 1.0f, clip});
  ASSERT_EQ(sound.playing(), 1);
  EXPECT_FALSE(sound.Rest()) << "a ringing clip keeps the device";
  EXPECT_FALSE(sound.resting());
  sound.StopAll();
  EXPECT_TRUE(sound.Rest());
  EXPECT_TRUE(sound.resting());
  sound.Settle();  // closed on a thread of its own
  EXPECT_EQ(Threads(), open - 1) << "a resting device has no thread";
  EXPECT_TRUE(sound.Rest()) << "resting again changes nothing";
  EXPECT_STREQ(sound.driver(), "dummy") << "the driver is still known while the device rests";

  sound.Play({1, clip->path, 0.5f, clip});
  EXPECT_FALSE(sound.resting());
  EXPECT_TRUE(sound.open());
  EXPECT_EQ(sound.playing(), 1) << "the clip that woke the device plays";
  EXPECT_EQ(Threads(), open);
  EXPECT_GE(sound.channels(), 32) << "the woken device has all its channels again";
  EXPECT_EQ(made, 1) << "the same format keeps the converted clip";
  EXPECT_EQ(sound.cachedClips(), 1u);
}

class PausedSound : public Idle {
 protected:
  void Frame() { Run(1); }
  sdlfe::Sound& sound() { return *fe_.sound(); }
  int made_ = 0;
  std::shared_ptr<rt::AudioClip> clip_ = Clip(&made_);
};

TEST_F(PausedSound, APauseCutsTheClipAndRestsTheDeviceAndAResumeHearsTheFirstClip) {
  rt_.RecordSound(clip_, 1.0f);
  Frame();
  ASSERT_EQ(sound().playing(), 1);
  const long open = Threads();
  rt_.SetSoundsHeld(true);
  Frame();
  EXPECT_EQ(sound().playing(), 0) << "the pause cuts what rings";
  EXPECT_TRUE(fe_.RestSound()) << "the paused game, gone still, lets the device go";
  EXPECT_TRUE(sound().resting());
  sound().Settle();
  EXPECT_EQ(Threads(), open - 1);
  Frame();
  EXPECT_TRUE(sound().resting()) << "frames of the pause leave it resting";

  // The resume's own frame asks for a clip: it is not lost to the device coming back.
  rt_.SetSoundsHeld(false);
  rt_.RecordSound(clip_, 1.0f);
  Frame();
  EXPECT_FALSE(sound().resting());
  EXPECT_EQ(sound().playing(), 1);
}

TEST_F(PausedSound, TheDeviceComesBackWithTheResumeAndForAClipAskedInThePause) {
  Frame();
  const long open = Threads();
  rt_.SetSoundsHeld(true);
  Frame();
  ASSERT_TRUE(fe_.RestSound());
  // A clip the paused game still asks for (a button of the pause sheet) is heard, and
  // keeps the device while it rings.
  rt_.RecordSound(clip_, 1.0f);
  Frame();
  EXPECT_EQ(sound().playing(), 1);
  Frame();
  EXPECT_FALSE(fe_.RestSound()) << "a ringing clip keeps the device";
  EXPECT_FALSE(sound().resting());
  sound().StopAll();
  EXPECT_TRUE(fe_.RestSound());

  rt_.SetSoundsHeld(false);
  Frame();
  EXPECT_FALSE(sound().resting()) << "the game heard again takes the device before its next clip";
  EXPECT_EQ(Threads(), open);
}

// In play, the device goes only after seconds of silence and comes back for the next clip,
// which plays in the frame that asked for it.
TEST_F(PausedSound, ASilenceInPlayRestsTheDeviceAndTheNextClipIsHeardInItsFrame) {
  Frame();
  const long open = Threads();
  rt_.RecordSound(clip_, 1.0f);
  Frame();
  EXPECT_FALSE(fe_.RestSoundAfterSilence(5.0f)) << "a clip rings";
  sound().StopAll();
  Run(60 * 4);
  EXPECT_FALSE(fe_.RestSoundAfterSilence(5.0f)) << "silent four seconds only";
  EXPECT_FALSE(sound().resting());
  Run(60 * 1 + 2);
  EXPECT_TRUE(fe_.RestSoundAfterSilence(5.0f));
  EXPECT_TRUE(sound().resting());
  sound().Settle();
  EXPECT_EQ(Threads(), open - 1);
  Run(30);
  EXPECT_TRUE(sound().resting()) << "frames of play leave it resting";

  rt_.RecordSound(clip_, 1.0f);
  Frame();
  EXPECT_FALSE(sound().resting());
  EXPECT_EQ(sound().playing(), 1) << "the clip that woke the device plays";
  EXPECT_EQ(Threads(), open);
  EXPECT_EQ(made_, 1) << "the same format keeps the converted clip";
  sound().StopAll();
  Run(10);
  EXPECT_FALSE(fe_.RestSoundAfterSilence(5.0f)) << "the silence counts from that clip";
}

TEST_F(PausedSound, APauseAfterASilenceRestTakesTheDeviceBackWithTheResume) {
  Frame();
  Run(60 * 5 + 2);
  ASSERT_TRUE(fe_.RestSoundAfterSilence(5.0f));
  rt_.SetSoundsHeld(true);
  Frame();
  EXPECT_TRUE(fe_.RestSound());
  rt_.SetSoundsHeld(false);
  Frame();
  EXPECT_FALSE(sound().resting()) << "the game heard again takes the device before its next clip";
}

}  // namespace
