// The key-value store: values survive a reopen, damaged files are set aside.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/store.h"

namespace fs = std::filesystem;

namespace {

struct StoreDir : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orchard-store-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "orchard.db").string();
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
  std::string path;
};

TEST_F(StoreDir, ValuesSurviveAReopenWithTheirTypes) {
  {
    rt::SqliteStore s(path);
    ASSERT_TRUE(s.persistent());
    s.SetInt("RecordCount0_0", 3);
    s.SetFloat("RecordTime0_0", 61.25f);
    s.SetInt("RecordCount0_0", 4);
    s.SetInt("it's \"odd\"; DROP TABLE kv; --", 9);
  }
  rt::SqliteStore s(path);
  EXPECT_EQ(s.GetInt("RecordCount0_0"), 4);
  EXPECT_FLOAT_EQ(s.GetFloat("RecordTime0_0"), 61.25f);
  EXPECT_EQ(s.GetInt("it's \"odd\"; DROP TABLE kv; --"), 9) << "keys are data, not SQL";
  EXPECT_EQ(s.GetInt("RecordTime0_0", -1), -1) << "a float is not an int";
  EXPECT_EQ(s.GetInt("absent", 5), 5);
  EXPECT_FALSE(s.HasKey("absent"));
}

TEST_F(StoreDir, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    std::ofstream junk(path, std::ios::binary);
    junk << "this is not a database at all, just words that fill a page..............";
    for (int i = 0; i < 300; ++i) junk << "garbage ";
  }
  core::LogCapture log;
  rt::SqliteStore s(path);
  ASSERT_TRUE(s.persistent());
  EXPECT_EQ(s.GetInt("SelSound", 0), 0);
  EXPECT_TRUE(log.ContainsPrefix("Store " + path + " was damaged; moved aside to"));
  int aside = 0;
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".damaged-") != std::string::npos) ++aside;
  EXPECT_EQ(aside, 1);
  s.SetInt("SelSound", 1);
  rt::SqliteStore again(path);
  EXPECT_EQ(again.GetInt("SelSound"), 1);
}

TEST_F(StoreDir, ValuesBeyondTheTypesAreClampedOnRead) {
  {
    rt::SqliteStore s(path);
    s.SetInt("seed", 1);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO kv VALUES('RecordCount0_0', 99999999999, NULL);"
                         "INSERT INTO kv VALUES('RecordTime0_0', NULL, 1e300);"
                         "INSERT INTO kv VALUES('RecordTime0_1', NULL, -1e300);",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  rt::SqliteStore s(path);
  EXPECT_EQ(s.GetInt("RecordCount0_0"), INT_MAX);
  EXPECT_EQ(s.GetFloat("RecordTime0_0"), FLT_MAX);
  EXPECT_EQ(s.GetFloat("RecordTime0_1"), -FLT_MAX);
}

TEST_F(StoreDir, UnwritablePlaceFallsBackToMemory) {
  core::LogCapture log;
  rt::SqliteStore s((dir / "no" / "such" / "dir" / "x.db").string());
  EXPECT_FALSE(s.persistent());
  s.SetInt("a", 1);
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_FALSE(log.lines().empty());
}

TEST(Language, FromLocale) {
  const struct { const char* loc; const char* name; } cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"en_US.UTF-8", "English"}, {"C.UTF-8", "English"}, {"", "English"}, {"de_DE", "German"},
      {"xx_YY", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::LanguageFromLocale(c.loc), c.name) << c.loc;
}

}  // namespace
