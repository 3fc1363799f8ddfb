// Input helpers: whole-field numbers and the small-file reader's refusals.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/parse.h"
#include "engine/core/read_file.h"

namespace {
using namespace std::string_literals;

// Checks the number parsers against tables of fields, and the file reader against real paths in a
// temporary directory. A parser takes the whole field or refuses it and leaves the caller's value
// alone, which shows because the value starts at -99, a number no case expects. The reader answers
// with a result instead: ok, the text, the reason for a refusal and whether the file was missing.
TEST(ParseWhole, TakesTheWholeFieldOrNothing) {
  const struct {
    std::string text;
    bool ok;
    long value;
  } cases[] = {
      {"0", true, 0},           {"42", true, 42},      {"-7", true, -7},      {"+7", true, 7},
      {"9223372036854775807", true, 9223372036854775807L},
      {"9223372036854775808", false, 0},  // one past a long
      {"", false, 0},           {"+", false, 0},       {"+-1", false, 0},     {"1.5", false, 0},
      {"12abc", false, 0},      {" 12", false, 0},     {"12 ", false, 0},     {"0x10", false, 0},
      {"1\0junk"s, false, 0},   {"\0"s, false, 0},
  };
  for (const auto& c : cases) {
    long v = -99;
    EXPECT_EQ(core::ParseWhole(c.text, &v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : -99) << c.text << ": a refused field leaves the value alone";
  }
}

TEST(ParseReal, TakesFiniteNumbersOfTheWholeField) {
  const struct {
    // A std::string keeps the null byte inside "1\0junk"s and its length of six; a plain C string
    // would end after the 1 and look like a good number.
    std::string text;
    // Kept apart because the float overload has a smaller range: 1e300 fits a double but lies
    // beyond a float's largest value, about 3.4e38, so only the double call takes it.
    bool ok, fitsFloat;
    double value;
  } cases[] = {
      {"1.5", true, true, 1.5},     {"-2", true, true, -2},        {"+0.25", true, true, 0.25},
      {"1e3", true, true, 1000},    {"1e300", true, false, 1e300}, {".5", true, true, 0.5},
      {"nan", false, false, 0},     {"inf", false, false, 0},      {"-infinity", false, false, 0},
      {"1e400", false, false, 0},   {"0x1p3", false, false, 0},    {"1.5s", false, false, 0},
      {"", false, false, 0},        {"1\0junk"s, false, false, 0}, {"1,5", false, false, 0},
  };
  for (const auto& c : cases) {
    double d = -99;
    EXPECT_EQ(core::ParseReal(c.text, &d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(d, c.value) << c.text;
    }
    float f = -99;
    EXPECT_EQ(core::ParseReal(c.text, &f), c.fitsFloat) << c.text;
    EXPECT_FLOAT_EQ(f, c.fitsFloat ? static_cast<float>(c.value) : -99.0f) << c.text;
  }
}

struct ReadSmallFileTest : ::testing::Test {
  void SetUp() override {
    // The process id keeps test processes running at the same time from sharing a directory, which
    // TearDown of one would delete under the other.
    dir = std::filesystem::temp_directory_path() / ("orchard-read-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(ReadSmallFileTest, ReadsARegularFileUpToTheCap) {
  const std::string p = (dir / "ok.txt").string();
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read.
  std::ofstream(p) << "10 tap 1 2\n";
  // The text is 11 bytes with its newline, so a cap of 11 just admits it and 10 refuses it: the
  // cap is inclusive.
  const core::FileText f = core::ReadSmallFile(p, 11);
  EXPECT_TRUE(f.ok) << f.why;
  EXPECT_EQ(f.text, "10 tap 1 2\n");
  const core::FileText big = core::ReadSmallFile(p, 10);
  EXPECT_FALSE(big.ok);
  EXPECT_EQ(big.why, "larger than 10 bytes");
  EXPECT_TRUE(big.text.empty());
}

// None of these may hang, allocate without bound or read as an empty file.
TEST_F(ReadSmallFileTest, RefusesWhatIsNoRegularFile) {
  // With no writer, an ordinary blocking open of this pipe for reading would wait forever.
  const std::string fifo = (dir / "fifo").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    std::string path;
    const char* why;
    bool missing;
  } cases[] = {
      {dir.string(), "is a directory", false},
      {"/dev/zero", "not a regular file", false},
      {fifo, "not a regular file", false},
      {(dir / "absent").string(), "No such file or directory", true},
  };
  for (const auto& c : cases) {
    // A cap of 1 MiB, so the small entries cannot be refused for size and the reason has to come
    // from what the path is.
    const core::FileText f = core::ReadSmallFile(c.path, 1 << 20);
    EXPECT_FALSE(f.ok) << c.path;
    EXPECT_EQ(f.why, c.why) << c.path;
    EXPECT_EQ(f.missing, c.missing) << c.path;
  }
}

}  // namespace
