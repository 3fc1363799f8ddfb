// Clips: measured as written to 16-bit WAV (peak below full scale, loudness alike, intended length, quiet ends).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/sound/sound.h"
#include "content/sound/sound_synth.h"
#include "content/sound/sound_wav.h"

namespace sound {
namespace {

// Puts every clip id from 0 up to kClipCount through the same measurements of length, peak,
// loudness, fades and ending. Where the written result matters the clip goes through ThroughWav,
// so the 16-bit samples are judged; the fade and hiss tests read MakeClip's floats directly. The
// later tests turn to the tools themselves, feeding the ending and level functions and the WAV
// coder made-up input whose answer is known.
struct Measured {
  std::vector<float> samples;
  int rate = 0;
};

Measured ThroughWav(ClipId id) {
  Measured m;
  const std::vector<uint8_t> file = EncodeWav16(MakeClip(id), kSampleRate);
  // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failed decode
  // the caller goes on with whatever m holds.
  EXPECT_TRUE(DecodeWav16(file, &m.samples, &m.rate));
  return m;
}

class Clips : public ::testing::TestWithParam<int> {
 protected:
  ClipId id() const { return static_cast<ClipId>(GetParam()); }
};

TEST_P(Clips, LastAsLongAsTheySay) {
  const Measured m = ThroughWav(id());
  EXPECT_EQ(m.rate, kSampleRate);
  // Rounded to the nearest sample, not cut off: a product of 2204.6 asks for 2205 samples.
  EXPECT_EQ(m.samples.size(), static_cast<size_t>(std::lround(ClipLength(id()) * kSampleRate)));
  EXPECT_GE(ClipLength(id()), 0.05f);
  EXPECT_LE(ClipLength(id()), 2.5f);
}

TEST_P(Clips, PeakStaysBelowFullScale) {
  const Measured m = ThroughWav(id());
  for (float v : m.samples) ASSERT_TRUE(std::isfinite(v));
  EXPECT_LE(Peak(m.samples), kPeakLimit + 1e-3f);
  EXPECT_GT(Peak(m.samples), 0.25f) << "too quiet to hear beside the others";
}

TEST_P(Clips, LoudnessIsNearTheTarget) {
  const float loud = Loudness(ThroughWav(id()).samples);
  EXPECT_GT(loud, kTargetLoudness * 0.7f);
  EXPECT_LT(loud, kTargetLoudness * 1.2f);
}

TEST_P(Clips, FadeInAndOutWithoutAClick) {
  // Within 4 ms of either end a sample may be no louder than a straight ramp from silence allows.
  const std::vector<float> s = MakeClip(id());
  const size_t ramp = kSampleRate * 4 / 1000;
  // Both ends are indexed unchecked, so a clip must hold at least ramp samples. The 0.05 s minimum
  // in LastAsLongAsTheySay is over ten times that.
  for (size_t i = 0; i < ramp; ++i) {
    // The first and last samples may reach kPeakLimit / ramp, and the one ramp - 1 steps inside
    // may reach the whole limit.
    const float allowed = kPeakLimit * static_cast<float>(i + 1) / ramp + 1e-4f;
    EXPECT_LE(std::fabs(s[i]), allowed) << "start " << i;
    EXPECT_LE(std::fabs(s[s.size() - 1 - i]), allowed) << "end " << i;
  }
  EXPECT_LT(std::fabs(s.front()), 1e-4f);
  EXPECT_LT(std::fabs(s.back()), 1e-4f);
}

TEST_P(Clips, DieAwayBeforeTheyStop) {
  // A clip cut off while it still rings ends in a faint click and sounds clipped.
  if (ClipLength(id()) < 0.15f) GTEST_SKIP() << "a click is all attack";
  EXPECT_GE(EndingDrop(ThroughWav(id()).samples), 40.0f);
}

// Range leaves out its upper end, so kClipCount itself is not tried. ClipName supplies the test
// suffix and must stay unique and plain for GoogleTest as well.
INSTANTIATE_TEST_SUITE_P(All, Clips, ::testing::Range(0, kClipCount),
                         [](const auto& info) { return std::string(ClipName(static_cast<ClipId>(info.param))); });

TEST(ClipNames, AreUniqueFileNames) {
  std::set<std::string> names;
  for (int i = 0; i < kClipCount; ++i) {
    const std::string n = ClipName(static_cast<ClipId>(i));
    EXPECT_FALSE(n.empty());
    EXPECT_EQ(n.find_first_not_of("abcdefghijklmnopqrstuvwxyz_"), std::string::npos) << n;
    EXPECT_TRUE(names.insert(n).second) << n;
  }
}

TEST(Noise, EarthAndShuffleRustleWithoutHiss) {
  for (ClipId id : {ClipId::Sink, ClipId::Reshuffle})
    EXPECT_LT(ShareAbove(MakeClip(id), 4000), 0.001f) << ClipName(id);
  // The measure itself hears hiss: white noise puts most of its energy up there.
  std::vector<float> white = synth::Silence(0.2f);
  uint32_t r = 1;
  // The unsigned product wraps by design. The top 24 bits divided by 2^23 give 0 to just under 2,
  // and taking 1 away centres them: the first r is 1015568748, which becomes about -0.527.
  for (float& v : white) r = r * 1664525u + 1013904223u, v = (r >> 8) / 8388608.0f - 1.0f;
  EXPECT_GT(ShareAbove(white, 4000), 0.1f);
}

TEST(EndingDrop, TellsARingingStopFromADyingOne) {
  std::vector<float> ringing = synth::Silence(0.5f), dying = synth::Silence(0.5f);
  synth::Tone t;
  t.length = 0.5f;
  t.decay = 1;
  synth::AddTone(ringing, t);
  // Same tone, only a shorter decay: at 1 it still sounds when the half second ends, at 0.04 it
  // has long died away.
  t.decay = 0.04f;
  synth::AddTone(dying, t);
  EXPECT_LT(EndingDrop(ringing), 20.0f);
  EXPECT_GT(EndingDrop(dying), 40.0f);
  EXPECT_EQ(EndingDrop({}), 0.0f);
}

TEST(Level, ASharpSoundStopsAtThePeakLimit) {
  std::vector<float> s = synth::Silence(0.5f);
  s[5000] = 3;  // all peak, little energy: the loudness target alone would clip it
  synth::Level(s);
  EXPECT_LE(Peak(s), kPeakLimit);
  // The lower bound makes sure the spike is brought down to the limit and not far under it.
  EXPECT_GT(Peak(s), kPeakLimit * 0.95f);
}

TEST(Level, AQuietHumIsRaisedToTheTargetLoudness) {
  std::vector<float> s = synth::Silence(0.5f);
  synth::Tone t;
  t.length = 0.5f;
  t.amp = 0.01f;
  t.decay = 10;
  synth::AddTone(s, t);
  synth::Level(s);
  EXPECT_NEAR(Loudness(s), kTargetLoudness, 0.01f);
}

TEST(Wav, RoundTripKeepsSamplesWithinOneStep) {
  const std::vector<float> in = {0.0f, 0.5f, -0.5f, 0.999f, -1.0f, 0.25f};
  std::vector<float> out;
  int rate = 0;
  ASSERT_TRUE(DecodeWav16(EncodeWav16(in, 22050), &out, &rate));
  EXPECT_EQ(rate, 22050);
  ASSERT_EQ(out.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(out[i], in[i], 1.0f / 32767 + 1e-6f);
}

TEST(Wav, RefusesWhatIsNotPcm16Mono) {
  std::vector<float> out;
  int rate = 0;
  EXPECT_FALSE(DecodeWav16({}, &out, &rate));
  // 64 bytes is longer than the usual 44-byte header, so the content has to be refused, not just
  // the length.
  EXPECT_FALSE(DecodeWav16(std::vector<uint8_t>(64, 'x'), &out, &rate));
  // Starts from a file the decoder accepts, so the one changed byte is the only reason left to
  // refuse it.
  std::vector<uint8_t> stereo = EncodeWav16({0.1f, 0.2f}, 44100);
  stereo[22] = 2;  // channel count
  EXPECT_FALSE(DecodeWav16(stereo, &out, &rate));
}

}  // namespace
}  // namespace sound
