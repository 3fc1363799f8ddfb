// The key-value store: values survive a reopen, damaged files are set aside, healthy ones never.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/store.h"
#include "tests/runtime/store_fixture.h"

namespace fs = std::filesystem;

namespace {

using storetest::StoreDir;

TEST_F(StoreDir, ValuesSurviveAReopenWithTheirTypes) {
  {
    // The block closes this store, so the values below come from the file and not from memory.
    rt::SqliteStore s(path);
    ASSERT_TRUE(s.persistent());
    s.SetInt("RecordCount0_0", 3);
    s.SetFloat("RecordTime0_0", 61.25f);
    // A second write to the same key replaces the first: 4 is read back, not 3.
    s.SetInt("RecordCount0_0", 4);
    s.SetInt("it's \"odd\"; DROP TABLE kv; --", 9);
  }
  rt::SqliteStore s(path);
  EXPECT_EQ(s.GetInt("RecordCount0_0"), 4);
  EXPECT_FLOAT_EQ(s.GetFloat("RecordTime0_0"), 61.25f);
  EXPECT_EQ(s.GetInt("it's \"odd\"; DROP TABLE kv; --"), 9) << "keys are data, not SQL";
  // A value of the other type counts as missing, so the caller's default comes back.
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
  // Still persistent: with the junk moved away, a new database takes its place at the same path.
  ASSERT_TRUE(s.persistent());
  EXPECT_EQ(s.GetInt("SelSound", 0), 0);
  EXPECT_TRUE(log.ContainsPrefix("Store " + path + " was damaged; moved aside to"));
  EXPECT_EQ(CountFiles(".damaged-"), 1);
  s.SetInt("SelSound", 1);
  // Opened while the first store is still open, so the value must already have reached the file.
  rt::SqliteStore again(path);
  EXPECT_EQ(again.GetInt("SelSound"), 1);
}

TEST_F(StoreDir, AFileWithABadPageIsDamagedToo) {
  {
    rt::SqliteStore s(path);
    // 300 long keys spread the rows and their index over several pages. One Update writes them
    // together.
    s.Update([](rt::KeyValueStore& kv) {
      for (int i = 0; i < 300; ++i) kv.SetInt("key-" + std::to_string(i) + std::string(40, 'x'), i);
    });
  }
  {
    // Scribble over every page after the header page: the rows and the index.
    const auto size = fs::file_size(path);
    // The store is closed by now, which brings its rows from the -wal into the main file. More
    // than 12288 bytes means there are pages past the header page to spoil.
    ASSERT_GT(size, 3 * 4096u);
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    // The first page stays whole, so the file still looks like a database. The damage shows only
    // when the pages behind it are looked at.
    f.seekp(4096);
    for (auto i = 4096u; i < size; ++i) f.put(static_cast<char>(i * 37));
  }
  core::LogCapture log;
  rt::SqliteStore s(path);
  EXPECT_TRUE(log.ContainsPrefix("Store " + path + " was damaged; moved aside to"));
  EXPECT_EQ(CountFiles(".damaged-"), 1);
  EXPECT_TRUE(s.persistent());
  EXPECT_FALSE(s.HasKey("key-0" + std::string(40, 'x')));
}

// Busy, full, read-only or failing disks say nothing about the records: the
// file stays, one line says so, and the records are still shown.
TEST_F(StoreDir, AHealthyFileIsNeverSetAside) {
  // Each row sets one trouble: an error code for writes, a read-only disk, or a lock held by a
  // second connection.
  const struct {
    const char* fault;
    int writeError;
    bool readOnly, lockHeld;
  } cases[] = {
      {"disk full", SQLITE_FULL, false, false},
      {"write error", SQLITE_IOERR_WRITE, false, false},
      {"read-only", 0, true, false},
      {"locked by another program", 0, false, true},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      // Seeded without the faulty VFS and before any fault or lock is set, so the two records are
      // surely on file.
      rt::SqliteStore seed(path);
      seed.SetInt("RecordCount0_0", 5);
      seed.SetFloat("RecordTime0_0", 61.5f);
    }
    sqlite3* holder = nullptr;
    if (c.lockHeld) {
      ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
      // The exclusive lock is held until this connection closes, so the store can neither write
      // nor read the file in the usual way.
      ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
                SQLITE_OK);
    }
    storetest::CurrentFaults() = {c.writeError, c.readOnly};
    core::LogCapture log;
    {
      // The short wait keeps the locked case from holding up the test.
      rt::SqliteStore s(path, {storetest::FaultyVfs(), 50});
      EXPECT_EQ(s.GetInt("RecordCount0_0"), 5) << c.fault;
      EXPECT_FLOAT_EQ(s.GetFloat("RecordTime0_0"), 61.5f) << c.fault;
      EXPECT_NE(s.mode(), rt::SqliteStore::Mode::MemoryOnly) << c.fault;
      // The clear is not lost for the run, whether or not the file can take it.
      s.Update([](rt::KeyValueStore& kv) { kv.SetInt("RecordCount0_0", kv.GetInt("RecordCount0_0") + 1); });
      EXPECT_EQ(s.GetInt("RecordCount0_0"), 6) << c.fault;
    }
    // The capture spans both the open and the update, so the two together may log just one line.
    EXPECT_EQ(log.lines().size(), 1u) << c.fault;
    EXPECT_FALSE(log.ContainsPrefix("Store " + path + " was damaged")) << c.fault;
    EXPECT_EQ(CountFiles(".damaged-"), 0) << c.fault;
    // Faults and lock must go before the file is opened again, or the last check would meet the
    // same trouble.
    storetest::CurrentFaults() = {};
    if (holder) sqlite3_close(holder);
    // The update made 6 in memory only. A new store finds the 5 that was seeded, so the file was
    // neither changed nor replaced.
    rt::SqliteStore after(path);
    EXPECT_EQ(after.GetInt("RecordCount0_0"), 5) << c.fault;
  }
}

TEST_F(StoreDir, ReadOnlyOpenSaysSoInOneLine) {
  {
    rt::SqliteStore seed(path);
    seed.SetInt("SelSound", 1);
  }
  storetest::CurrentFaults().readOnly = true;
  core::LogCapture log;
  rt::SqliteStore s(path, {storetest::FaultyVfs(), 50});
  EXPECT_EQ(s.mode(), rt::SqliteStore::Mode::ReadOnly);
  // Stops here on any other count, as the checks below read the first line.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.ContainsPrefix("Store " + path + " cannot be written (")) << log.lines()[0];
  EXPECT_NE(log.lines()[0].find("new ones are kept in memory for this run"), std::string::npos);
}

TEST_F(StoreDir, ValuesBeyondTheTypesAreClampedOnRead) {
  {
    // Opening the store makes the kv table that the raw inserts below need.
    rt::SqliteStore s(path);
    s.SetInt("seed", 1);
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Plain SQL gets past the setters, whose int and float could not hold such values. 99999999999
  // is above the int limit of 2147483647, and 1e300 is far above the largest float, about 3.4e38.
  // Reading gives the nearest limit and keeps the sign.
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
  // The parent folders do not exist and are not made. The store still takes and returns values,
  // but they last only as long as it does.
  rt::SqliteStore s((dir / "no" / "such" / "dir" / "x.db").string());
  EXPECT_FALSE(s.persistent());
  s.SetInt("a", 1);
  EXPECT_EQ(s.GetInt("a"), 1);
  EXPECT_FALSE(log.lines().empty());
}

// The encoding after the dot does not matter, and for Chinese the region picks the script. C and
// an empty locale count as English, while a language code not in the table gives Unknown.
TEST(Language, FromLocale) {
  const struct { const char* loc; const char* name; } cases[] = {
      {"zh_CN.UTF-8", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"},
      {"en_US.UTF-8", "English"}, {"C.UTF-8", "English"}, {"", "English"}, {"de_DE", "German"},
      {"xx_YY", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::LanguageFromLocale(c.loc), c.name) << c.loc;
}

}  // namespace
