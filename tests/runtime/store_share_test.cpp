// Two games on one store: updates are transactions, a busy file keeps the change in memory, checkpoints.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/runtime/store.h"
#include "tests/runtime/store_fixture.h"

namespace fs = std::filesystem;

namespace {

using storetest::StoreDir;

void AddOne(rt::KeyValueStore& store, const std::string& key) {
  store.Update([key](rt::KeyValueStore& kv) { kv.SetInt(key, kv.GetInt(key) + 1); });
}

TEST_F(StoreDir, TwoStoresOnOneFileNeverLoseAnUpdate) {
  rt::SqliteStore a(path), b(path);
  // Each has read the file before the other writes: the copies in memory are stale.
  for (int i = 0; i < 5; ++i) {
    AddOne(a, "RecordCount0_0");
    AddOne(b, "RecordCount0_0");
  }
  EXPECT_EQ(a.GetInt("RecordCount0_0"), 9);
  EXPECT_EQ(b.GetInt("RecordCount0_0"), 10);
  rt::SqliteStore fresh(path);
  EXPECT_EQ(fresh.GetInt("RecordCount0_0"), 10);
}

TEST_F(StoreDir, TwoProcessesNeverLoseAnUpdate) {
  { rt::SqliteStore seed(path); }
  constexpr int kEach = 150;
  pid_t kids[2];
  for (pid_t& kid : kids) {
    kid = fork();
    ASSERT_GE(kid, 0);
    if (kid == 0) {
      // A long wait: this is about lost updates, not about a loaded machine's locks.
      rt::SqliteStore s(path, {"", 60000});
      for (int i = 0; i < kEach; ++i) AddOne(s, "RecordCount1_4");
      _exit(s.persistent() ? 0 : 1);
    }
  }
  for (pid_t kid : kids) {
    int status = 0;
    ASSERT_EQ(waitpid(kid, &status, 0), kid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  rt::SqliteStore s(path);
  EXPECT_EQ(s.GetInt("RecordCount1_4"), 2 * kEach);
}

TEST_F(StoreDir, AnUpdateTheFileCannotTakeStaysInMemoryAndIsWrittenLater) {
  rt::SqliteStore s(path, {"", 50});
  AddOne(s, "RecordCount0_1");
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  {
    core::LogCapture log;
    AddOne(s, "RecordCount0_1");
    EXPECT_EQ(s.GetInt("RecordCount0_1"), 2);
    EXPECT_TRUE(log.ContainsPrefix("Store write of RecordCount0_1 failed: "));
    EXPECT_EQ(log.lines().size(), 1u);
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  {
    rt::SqliteStore peek(path);
    EXPECT_EQ(peek.GetInt("RecordCount0_1"), 1);
  }
  // The next update starts from the value in memory, not the older one on file.
  AddOne(s, "RecordCount0_1");
  rt::SqliteStore fresh(path);
  EXPECT_EQ(fresh.GetInt("RecordCount0_1"), 3);
}

// Reads the main file alone, as if the -wal were lost.
int MainFileCount(const std::string& path) {
  sqlite3* db = nullptr;
  int v = -1;
  if (sqlite3_open_v2(("file:" + path + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT ival FROM kv WHERE key = 'RecordCount0_0'", -1, &q, nullptr) == SQLITE_OK &&
        sqlite3_step(q) == SQLITE_ROW)
      v = sqlite3_column_int(q, 0);
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return v;
}

TEST_F(StoreDir, ACheckpointMovesTheRecordsIntoTheMainFile) {
  rt::SqliteStore s(path);
  AddOne(s, "RecordCount0_0");
  s.Checkpoint();
  AddOne(s, "RecordCount0_0");
  EXPECT_EQ(MainFileCount(path), 1) << "before the checkpoint the newest value lives in the -wal only";
  s.Checkpoint();
  EXPECT_EQ(MainFileCount(path), 2);
  EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
}

}  // namespace
