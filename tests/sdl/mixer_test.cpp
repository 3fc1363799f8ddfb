// The channels clips ring on: what a buffer holds when clips overlap, end, are cut or crowd out the oldest.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/sdl/mixer.h"

namespace {

// The bytes keep the machine's own order, which is what AUDIO_S16SYS means in `Mixed`.
std::vector<uint8_t> Samples16(std::vector<int16_t> samples) {
  std::vector<uint8_t> bytes(samples.size() * 2);
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

// Each call takes the next buffer, so calls in a row on one mixer follow a clip through time. Fill
// counts in bytes, two to a sample.
std::vector<int16_t> Mixed(sdlfe::Mixer& m, size_t samples) {
  std::vector<uint8_t> out(samples * 2, 0xAB);  // not silence: Fill must clear it
  m.Fill(out.data(), static_cast<int>(out.size()), AUDIO_S16SYS, 0);
  std::vector<int16_t> s(samples);
  std::memcpy(s.data(), out.data(), out.size());
  return s;
}

// A volume of 128 is full and 64 is half: 1000 * 64 / 128 + 200 = 700. Sums beyond 16 bits stop at
// the ends of the range, so 30000 + 10000 gives 32767 instead of wrapping round.
TEST(Mixer, OverlappingClipsAddAtTheirVolumesAndClip) {
  const auto a = Samples16({1000, -1000, 30000, -30000});
  const auto b = Samples16({200, 200, 10000, -10000});
  struct Case {
    int volA, volB;
    std::vector<int16_t> want;
  } cases[] = {
      {128, 128, {1200, -800, 32767, -32768}},
      {64, 128, {700, -300, 25000, -25000}},
      {128, 0, {1000, -1000, 30000, -30000}},
      {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    sdlfe::Mixer m(4);
    m.Play(&a, c.volA);
    m.Play(&b, c.volB);
    EXPECT_EQ(Mixed(m, 4), c.want) << c.volA << "/" << c.volB;
  }
}

TEST(Mixer, AClipRingsAcrossBuffersAndEndsInSilence) {
  const auto a = Samples16({1, 2, 3, 4, 5});
  sdlfe::Mixer m(2);
  m.Play(&a, 128);
  EXPECT_EQ(Mixed(m, 3), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(m.playing(), 1);
  EXPECT_EQ(Mixed(m, 3), (std::vector<int16_t>{4, 5, 0}));
  EXPECT_EQ(m.playing(), 0) << "an ended clip frees its channel";
  EXPECT_EQ(Mixed(m, 2), (std::vector<int16_t>{0, 0}));
}

TEST(Mixer, AFullMixerCutsTheOldestClipAndForgottenBytesStopRinging) {
  const auto a = Samples16({1, 1}), b = Samples16({10, 10}), c = Samples16({100, 100});
  sdlfe::Mixer m(2);
  m.Play(&a, 128);
  m.Play(&b, 128);
  m.Play(&c, 128);
  EXPECT_EQ(m.playing(), 2);
  // 110 is 10 + 100, the second and third clips; had the third been refused, it would be 11.
  EXPECT_EQ(Mixed(m, 1), (std::vector<int16_t>{110})) << "the first clip made room";
  // A clip is named by its vector's address. Its second sample is still to come, so without this
  // the next buffer would hold 110 again.
  m.Forget(&b);
  EXPECT_EQ(Mixed(m, 1), (std::vector<int16_t>{100}));
  m.HaltAll();
  EXPECT_EQ(m.playing(), 0);
  EXPECT_EQ(Mixed(m, 1), (std::vector<int16_t>{0}));
  m.Play(nullptr, 128);
  const std::vector<uint8_t> none;
  m.Play(&none, 128);
  EXPECT_EQ(m.playing(), 0) << "nothing to play takes no channel";
}

}  // namespace
