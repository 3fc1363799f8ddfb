// A fresh directory per store test, and the fault-injecting VFS reset after each.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/runtime/faulty_vfs.h"

namespace storetest {

struct StoreDir : ::testing::Test {
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("orchard-store-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    path = (dir / "orchard.db").string();
  }
  void TearDown() override {
    CurrentFaults() = {};
    std::filesystem::remove_all(dir);
  }
  // Files in the directory whose name holds `part`.
  int CountFiles(const std::string& part) const {
    int n = 0;
    for (auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().find(part) != std::string::npos) ++n;
    return n;
  }
  std::filesystem::path dir;
  std::string path;
};

}  // namespace storetest
