// The picture cache: a second launch reads instead of drawing; damaged, short or old files are redrawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>
#include <unistd.h>

#include "engine/runtime/picture_cache.h"
#include "engine/runtime/runtime.h"

namespace {
namespace fs = std::filesystem;

// A 7 by 5 picture of 4 bytes a pixel, 140 bytes in all, running 11, 48, 85 and so on, cut to a
// byte. As 37 is odd, no value repeats within 256 steps, so a lost, moved or swapped byte shows in
// a plain comparison.
rt::Image Drawn() {
  rt::Image img;
  img.width = 7;
  img.height = 5;
  for (int i = 0; i < 7 * 5 * 4; ++i) img.rgba.push_back(static_cast<uint8_t>(i * 37 + 11));
  return img;
}

// The tests share this folder, the cache opened last and a count of drawings. The count is what
// tells a picture read from file from one drawn again, since both give the same pixels.
class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side out of each other's folder. Clearing
    // it first removes what an earlier run with the same id may have left.
    root = fs::path(::testing::TempDir()) / ("picture_cache_" + std::to_string(::getpid()));
    fs::remove_all(root);
  }
  void TearDown() override { fs::remove_all(root); }
  // One launch: a fresh sprite of the same name asks for its pixels.
  rt::Image Launch(const std::string& version) {
    // The cache is opened anew and kept in the fixture, so that File() can ask it for a path
    // afterwards. File() follows this pointer and so needs a launch before it.
    cache = rt::PictureCache::Open(root.string(), version, "English");
    rt::Sprite s;
    s.path = "Sprite/test/face";
    s.cache = cache;
    s.make = [this](rt::TextRasterizer*) { ++draws; return Drawn(); };
    return s.Pixels(nullptr);
  }
  // The key is the sprite's path and a note on fonts. It matches what Launch stores because that
  // passes no rasterizer; with another key the damage below would miss the file.
  std::string File() const { return cache->FileFor("Sprite/test/face [no fonts]"); }
  fs::path root;
  std::shared_ptr<rt::PictureCache> cache;
  int draws = 0;
};

TEST_F(PictureCacheTest, SecondLaunchReadsTheDrawnPicture) {
  EXPECT_EQ(Launch("1.0").rgba, Drawn().rgba);
  ASSERT_TRUE(fs::exists(File()));
  const rt::Image again = Launch("1.0");
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(again.width, 7);
  EXPECT_EQ(again.height, 5);
  EXPECT_EQ(again.rgba, Drawn().rgba);
}

TEST_F(PictureCacheTest, TakenPixelsLeaveNoneBehindAndComeBackFromTheFile) {
  cache = rt::PictureCache::Open(root.string(), "1.0", "English");
  rt::Sprite s;
  s.path = "Sprite/test/face";
  s.cache = cache;
  s.make = [this](rt::TextRasterizer*) { ++draws; return Drawn(); };
  // The first take draws and hands the pixels over. The sprite then holds none, so the second take
  // can only come from the file or a new drawing, and a count still at 1 rules out the drawing.
  EXPECT_EQ(s.TakePixels(nullptr).rgba, Drawn().rgba);
  EXPECT_FALSE(s.holdsPixels());
  EXPECT_EQ(s.TakePixels(nullptr).rgba, Drawn().rgba) << "asked again, they are read back";
  EXPECT_EQ(draws, 1);
  EXPECT_FALSE(s.holdsPixels());
}

TEST_F(PictureCacheTest, DamagedFilesAreRedrawnAndMendedForTheNextLaunch) {
  struct Damage {
    const char* name;
    void (*apply)(const std::string& file);
  };
  const Damage cases[] = {
      {"garbage", [](const std::string& f) { std::ofstream(f, std::ios::binary | std::ios::trunc) << "not a picture"; }},
      {"truncated", [](const std::string& f) { fs::resize_file(f, fs::file_size(f) - 9); }},
      {"one pixel changed", [](const std::string& f) {
         // Opening for both reading and writing keeps the contents; for writing alone it would
         // empty the file. The length stays as it was, so a check of size would not notice this
         // damage.
         std::fstream io(f, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(-3, std::ios::end);
         io.put('\x5a');
       }},
      {"longer", [](const std::string& f) { std::ofstream(f, std::ios::binary | std::ios::app) << "xx"; }},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    // Every case starts from an empty folder and a count of 0. The first launch draws, the launch
    // after the damage draws again, making 2, and the third must leave it at 2.
    fs::remove_all(root);
    draws = 0;
    Launch("1.0");
    d.apply(File());
    EXPECT_EQ(Launch("1.0").rgba, Drawn().rgba);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(Launch("1.0").rgba, Drawn().rgba);
    EXPECT_EQ(draws, 2) << "the redrawn file is good again";
  }
}

// Halves the picture's width, keeping every other column: a reduction anyone can check.
rt::Image EveryOtherColumn(rt::Image img) {
  // An odd width rounds down: 7 becomes 3, so columns 0, 2 and 4 are kept and the last is dropped.
  // In row 1, x = 2 starts at source byte (7 + 4) * 4 = 44.
  rt::Image out{img.width / 2, img.height, {}};
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) out.rgba.push_back(img.rgba[(size_t(y) * img.width + 2 * x) * 4 + c]);
  return out;
}

TEST_F(PictureCacheTest, AReducedPictureIsKeptAndReadAloneOnTheNextLaunch) {
  const rt::Image want = EveryOtherColumn(Drawn());
  int reductions = 0;
  // One launch that wants only the reduced picture. It returns the size known before anything was
  // taken, or 0 by 0 when there was none.
  auto launch = [&](const std::function<void(const std::string& reduced)>& damage = nullptr) {
    cache = rt::PictureCache::Open(root.string(), "1.0", "English");
    rt::Sprite s;
    s.path = "Sprite/test/face";
    s.cache = cache;
    s.make = [this](rt::TextRasterizer*) { ++draws; return Drawn(); };
    // The reduction has its own file, keyed by the whole picture's key and the reduction's name.
    // It is damaged before the sprite first looks, and the whole picture's file is left alone.
    if (damage) damage(cache->FileFor("Sprite/test/face [no fonts] every other column"));
    int w = 0, h = 0;
    // Asked before TakeReduced, which on a first launch writes the files and would make the size
    // known.
    const bool known = s.KeptSize(nullptr, &w, &h);
    const rt::Image got = s.TakeReduced(nullptr, "every other column", [&](rt::Image img) {
      ++reductions;
      return EveryOtherColumn(std::move(img));
    });
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.rgba, want.rgba);
    EXPECT_FALSE(s.holdsPixels());
    return known ? std::pair{w, h} : std::pair{0, 0};
  };
  EXPECT_EQ(launch(), std::pair(0, 0)) << "nothing kept yet";
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(reductions, 1);
  EXPECT_EQ(launch(), std::pair(7, 5)) << "the whole picture's size, from its header";
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(reductions, 1) << "read as it was reduced";
  // Cutting 4 bytes spoils the reduction only. It is made again from the whole picture on file, so
  // reductions go from 1 to 2 while draws stay at 1.
  launch([](const std::string& f) { fs::resize_file(f, fs::file_size(f) - 4); });
  EXPECT_EQ(draws, 1) << "the whole picture is still good";
  EXPECT_EQ(reductions, 2) << "a damaged reduction is made again";
  launch();
  EXPECT_EQ(reductions, 2) << "and kept again";
}

// With no cache set, a size is known only while pixels are held.
TEST_F(PictureCacheTest, AReducedPictureWithoutACacheIsReducedEachTime) {
  rt::Sprite s;
  s.path = "Sprite/test/face";
  s.make = [this](rt::TextRasterizer*) { ++draws; return Drawn(); };
  int w = 0, h = 0;
  EXPECT_FALSE(s.KeptSize(nullptr, &w, &h));
  s.Pixels(nullptr);
  ASSERT_TRUE(s.KeptSize(nullptr, &w, &h)) << "held pixels know their size";
  EXPECT_EQ(std::pair(w, h), std::pair(7, 5));
  // The first round uses up the pixels held since Pixels(), which was drawing 1. The second finds
  // none held and no file to read, so it draws again, making 2.
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(s.TakeReduced(nullptr, "every other column", EveryOtherColumn).rgba, EveryOtherColumn(Drawn()).rgba);
  EXPECT_EQ(draws, 2);
}

// A version's pictures live in a folder named v and the version. The launch as 1.0 must draw for
// itself, and the 0.9 folder is gone once it is done.
TEST_F(PictureCacheTest, AnotherVersionsPicturesAreNotUsedAndGo) {
  Launch("0.9");
  ASSERT_TRUE(fs::is_directory(root / "v0.9"));
  Launch("1.0");
  EXPECT_EQ(draws, 2);
  EXPECT_FALSE(fs::exists(root / "v0.9"));
  EXPECT_TRUE(fs::is_directory(root / "v1.0"));
}

TEST_F(PictureCacheTest, AFolderThatCannotBeMadeLeavesPicturesDrawn) {
  fs::create_directories(root);
  { std::ofstream(root / "file") << "keep"; }
  // A plain file stands where the folder would go, so no folder can be made under that path. Open
  // answers null, and a sprite without a cache draws as usual.
  EXPECT_EQ(rt::PictureCache::Open((root / "file").string(), "1.0", "English"), nullptr);
  rt::Sprite s;
  s.path = "Sprite/test/face";
  s.make = [this](rt::TextRasterizer*) { ++draws; return Drawn(); };
  EXPECT_EQ(s.Pixels(nullptr).rgba, Drawn().rgba);
  EXPECT_EQ(draws, 1);
  // Still the 4 bytes of "keep": the failed open left the file in the way untouched.
  EXPECT_EQ(fs::file_size(root / "file"), 4u);
}

// The order of calls must not matter: setting the cache reaches sprites already registered, and
// later ones get it as they register. It belongs to one runtime and is not shared through a
// global.
TEST_F(PictureCacheTest, ARuntimeHandsItsCacheToEverySprite) {
  rt::Runtime rt;
  auto before = std::make_shared<rt::Sprite>();
  rt.RegisterSprite("Sprite/test/before", before);
  cache = rt::PictureCache::Open(root.string(), "1.0", "English");
  rt.SetPictureCache(cache);
  auto after = std::make_shared<rt::Sprite>();
  rt.RegisterSprite("Sprite/test/after", after);
  EXPECT_EQ(before->cache, cache);
  EXPECT_EQ(after->cache, cache);
  rt::Runtime other;
  auto elsewhere = std::make_shared<rt::Sprite>();
  other.RegisterSprite("Sprite/test/after", elsewhere);
  EXPECT_EQ(elsewhere->cache, nullptr) << "a fresh runtime keeps no pictures";
}

TEST(PictureCacheVersion, NamesTheVersionAndThisBuild) {
  const std::string v = rt::PictureCacheVersion("1.2.3");
  // Finding the prefix at position 0 means the name starts with it. What follows is 8 characters
  // that depend on the build file.
  ASSERT_EQ(v.rfind("1.2.3-", 0), 0u) << v;
  EXPECT_EQ(v.size(), std::string("1.2.3-").size() + 8);
  EXPECT_EQ(rt::PictureCacheVersion("1.2.3"), v) << "one build, one name";
  // Named by the file of the running code, which in a test is the test program.
  EXPECT_EQ(std::filesystem::canonical(rt::BuildFile()), std::filesystem::canonical("/proc/self/exe"));
  // A build file that cannot be read leaves the plain version, with no dash or suffix.
  EXPECT_EQ(rt::PictureCacheVersion("1.2.3", "/no/such/build"), "1.2.3");
  const std::string other = testing::TempDir() + "/orchard-other-build";
  std::ofstream(other) << "another build";
  EXPECT_NE(rt::PictureCacheVersion("1.2.3", other), v) << "another build, another name";
  std::filesystem::remove(other);
}

}  // namespace
