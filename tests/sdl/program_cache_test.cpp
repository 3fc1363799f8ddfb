// Linked programs kept on disk: taken back whole, another driver's or a damaged file ignored and rebuilt.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/core/log.h"
#include "engine/runtime/picture_cache.h"
#include "platform/gl/gl.h"
#include "platform/gl/program_cache.h"
#include "platform/sdl/frontend.h"
#include "tests/sdl/scene_fixture.h"

namespace {
namespace fs = std::filesystem;

std::string FreshFolder(const std::string& name) {
  const fs::path dir = sdltest::OutFile(name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

std::string ReadAll(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string DamagedLine(const std::string& file) {
  return "Shader cache file " + file + " is damaged; building its program again";
}

const sdlfe::ProgramBinary kBinary{7, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};

// A kept file cut inside its identity, whose header still claims the whole identity and a
// binary size chosen so that the sizes add up to the file's length only by wrapping around,
// with the sum made again over what is left: only the sizes themselves can tell it is damaged.
std::string SizesPastItsEnd(std::string s) {
  constexpr size_t kHeader = 32, kIdBytesAt = 12, kBytesAt = 16, kSumAt = 24;
  uint32_t idBytes = 0;
  std::memcpy(&idBytes, s.data() + kIdBytesAt, sizeof idBytes);
  s.resize(kHeader + idBytes / 2);
  const uint64_t bytes = uint64_t(s.size() - kHeader) - idBytes;  // wraps
  std::memcpy(s.data() + kBytesAt, &bytes, sizeof bytes);
  uint64_t sum = 1469598103934665603ull;
  for (size_t i = kHeader; i < s.size(); ++i) sum = (sum ^ uint8_t(s[i])) * 1099511628211ull;
  std::memcpy(s.data() + kSumAt, &sum, sizeof sum);
  return s;
}

TEST(ProgramCache, WhatIsSavedComesBackForTheSameDriverAndSourcesOnly) {
  const std::string dir = FreshFolder("programs_same");
  const sdlfe::ProgramCache a(dir, "Mesa llvmpipe 22.3.6"), b(dir, "Mesa llvmpipe 23.0.0");
  EXPECT_FALSE(a.Load("vs|fs")) << "nothing kept yet";
  a.Save("vs|fs", kBinary);
  const auto back = a.Load("vs|fs");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->format, kBinary.format);
  EXPECT_EQ(back->bytes, kBinary.bytes);
  EXPECT_FALSE(a.Load("other sources"));
  EXPECT_FALSE(b.Load("vs|fs")) << "another driver's program";
  // Names can meet: a whole file of another driver under this driver's name is not taken,
  // and is not called damaged either.
  WriteAll(b.FileFor("vs|fs"), ReadAll(a.FileFor("vs|fs")));
  core::LogCapture log;
  EXPECT_FALSE(b.Load("vs|fs"));
  EXPECT_TRUE(log.lines().empty());
  b.Save("vs|fs", kBinary);
  EXPECT_TRUE(b.Load("vs|fs")) << "its own program replaces it";
}

TEST(ProgramCache, ADamagedFileIsLoggedIgnoredAndWrittenAgain) {
  const std::string dir = FreshFolder("programs_damaged");
  const sdlfe::ProgramCache c(dir, "driver");
  const std::string file = c.FileFor("sources");
  c.Save("sources", kBinary);
  const std::string whole = ReadAll(file);
  const struct {
    const char* what;
    std::function<std::string(std::string)> damage;
  } kCases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut short", [](std::string s) { return s.substr(0, s.size() / 2); }},
      {"one byte more", [](std::string s) { return s + 'x'; }},
      {"a byte of the binary changed", [](std::string s) { return s.back() ^= 1, s; }},
      {"a byte of the header changed", [](std::string s) { return s[0] ^= 1, s; }},
      {"the sizes changed", [](std::string s) { return s[12] ^= 1, s; }},
      {"not ours at all", [](std::string s) { return std::string(s.size(), 'z'); }},
      {"sizes that wrap past its end, with a sum that fits", [](std::string s) { return SizesPastItsEnd(s); }},
  };
  for (const auto& k : kCases) {
    WriteAll(file, k.damage(whole));
    core::LogCapture log;
    EXPECT_FALSE(c.Load("sources")) << k.what;
    EXPECT_TRUE(log.Contains(DamagedLine(file))) << k.what;
    c.Save("sources", kBinary);
    const auto back = c.Load("sources");
    ASSERT_TRUE(back) << k.what;
    EXPECT_EQ(back->bytes, kBinary.bytes) << k.what;
  }
}

// Opens a window on the test scene, keeping programs beside the pictures in `dir`, and
// draws three frames; how many programs came from the cache.
int DrawWithCache(const std::string& dir, rt::Image* out, std::string* error) {
  rt::Runtime rt;
  rt.SetPictureCache(rt::PictureCache::Open(dir, "test", ""));
  sdltest::TestScene scene;
  sdltest::LoadTestScene(rt, &scene);
  sdlfe::Frontend fe(rt);
  sdlfe::WindowOptions opt;
  opt.width = 96, opt.height = 128, opt.fitScreen = false;
  if (!fe.Open(opt, error)) return -1;
  for (int i = 0; i < 3; ++i) {
    fe.PumpEvents();
    fe.StepAndDraw(1.0f / 60);
  }
  *out = fe.ReadPixels();
  return fe.renderer().programsKept();
}

std::vector<std::string> ProgramFiles(const std::string& dir) {
  std::vector<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.path().extension() == ".glp") files.push_back(e.path().string());
  return files;
}

TEST(ProgramCache, AWindowTakesItsProgramsBackAndDrawsTheSamePicture) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const std::string dir = FreshFolder("programs_window");
  rt::Image built, kept;
  std::string err;
  const int first = DrawWithCache(dir, &built, &err);
  if (first < 0) GTEST_SKIP() << err;
  // The world and UI batches draw with one program, so four in all.
  EXPECT_LT(first, 4) << "an empty cache";
  const std::vector<std::string> files = ProgramFiles(dir);
  if (files.empty()) GTEST_SKIP() << "this driver keeps no program binaries";
  EXPECT_EQ(DrawWithCache(dir, &kept, &err), 4) << "all four programs from the cache";
  EXPECT_EQ(kept.rgba, built.rgba) << "the same picture from kept programs";

  for (const std::string& f : files) {
    std::string s = ReadAll(f);
    s[s.size() / 2] ^= 0x55;
    WriteAll(f, s);
  }
  core::LogCapture log;
  EXPECT_EQ(DrawWithCache(dir, &kept, &err), first) << "damaged files are not used";
  for (const std::string& f : files) EXPECT_TRUE(log.Contains(DamagedLine(f))) << f;
  EXPECT_EQ(kept.rgba, built.rgba);
  EXPECT_EQ(DrawWithCache(dir, &kept, &err), 4) << "and were written again";
}

TEST(ProgramCache, ABinaryTheDriverRefusesIsBuiltFromItsSourcesAgain) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  rt::Runtime rt;
  sdlfe::Frontend fe(rt);  // for its context
  sdlfe::WindowOptions opt;
  opt.width = 16, opt.height = 16, opt.fitScreen = false;
  std::string err;
  if (!fe.Open(opt, &err)) GTEST_SKIP() << err;
  const char* vs = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
  const char* fs = "out vec4 c;\nvoid main() { c = vec4(1.0); }\n";
  const sdlfe::ProgramCache cache(FreshFolder("programs_refused"), "this driver");
  bool kept = true;
  const GLuint built = sdlfe::BuildProgram(vs, fs, fe.gles(), &err, &cache, &kept);
  ASSERT_NE(built, 0u) << err;
  EXPECT_FALSE(kept);
  glDeleteProgram(built);
  const std::string sources = sdlfe::ProgramSources(vs, fs, fe.gles());
  const auto good = cache.Load(sources);
  if (!good) GTEST_SKIP() << "this driver keeps no program binaries";
  // A whole file whose binary the driver cannot read, as after a driver update under the same name.
  const sdlfe::ProgramBinary junk{good->format, std::vector<uint8_t>(good->bytes.size(), 0x7f)};
  cache.Save(sources, junk);
  core::LogCapture log;
  const GLuint again = sdlfe::BuildProgram(vs, fs, fe.gles(), &err, &cache, &kept);
  EXPECT_NE(again, 0u) << err;
  EXPECT_FALSE(kept);
  EXPECT_TRUE(log.Contains("Shader cache file " + cache.FileFor(sources) +
                           " was refused by the driver; building its program again"));
  const auto rebuilt = cache.Load(sources);
  ASSERT_TRUE(rebuilt);
  EXPECT_NE(rebuilt->bytes, junk.bytes) << "the program built again is kept";
  glDeleteProgram(again);
}

}  // namespace
