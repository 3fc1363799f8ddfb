// Making the data folder: nested folders appear; a file in the way is refused, not clobbered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/runtime/store.h"

namespace {

TEST(DataDir, MakesNestedFoldersAndRefusesAFileInTheWay) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(::testing::TempDir()) / ("data_dir_" + std::to_string(::getpid()));
  fs::remove_all(root);
  EXPECT_TRUE(rt::MakeDirs((root / "a/b/c").string()));
  EXPECT_TRUE(fs::is_directory(root / "a/b/c"));
  EXPECT_TRUE(rt::MakeDirs((root / "a/b/c/").string()));  // already there
  { std::ofstream(root / "file") << "keep"; }
  EXPECT_FALSE(rt::MakeDirs((root / "file").string()));
  EXPECT_FALSE(rt::MakeDirs((root / "file/sub").string()));
  EXPECT_FALSE(rt::MakeDirs(""));
  std::ifstream in(root / "file");
  std::string kept;
  in >> kept;
  EXPECT_EQ(kept, "keep");
  fs::remove_all(root);
}

}  // namespace
