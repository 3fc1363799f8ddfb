// The words table: every role in both languages, and Chinese words nowhere else in the game's code.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/art/art_text.h"
#include "content/scenes/content.h"
#include "content/strings/strings.h"
#include "engine/runtime/runtime.h"

namespace {

using content::Phrase;

TEST(Strings, EveryRoleHasEnglishAndChineseWords) {
  for (int i = 0; i < content::kPhrases; ++i) {
    const content::Words& w = content::Wording(static_cast<Phrase>(i));
    ASSERT_NE(w.en, nullptr) << i;
    ASSERT_NE(w.zh, nullptr) << i;
    EXPECT_NE(std::string(w.en), "") << i;
    EXPECT_FALSE(art::HasCjk(w.en)) << i << " " << w.en;
    EXPECT_TRUE(art::HasCjk(w.zh)) << i << " " << w.zh;
  }
  EXPECT_STREQ(content::Say(Phrase::HudLevel, false), "LEVEL");
  EXPECT_STREQ(content::Say(Phrase::HudLevel, true), "关卡");
  // A role outside the table reads as no words rather than as memory past its end.
  EXPECT_STREQ(content::Say(Phrase::Count, true), "");
}

// The title bar says the game's name in the language the screens will have; the English one is as it was.
TEST(Strings, TheWindowTitleComesFromTheTableInTheDevicesLanguage) {
  const struct {
    const char* device;
    const char* title;
  } cases[] = {{"English", "Orchard"},        {"", "Orchard"},           {"French", "Orchard"},
               {"ChineseSimplified", "果园"}, {"ChineseTraditional", "果园"}};
  for (const auto& c : cases) {
    rt::Runtime rt;
    rt.device().systemLanguage = c.device;
    EXPECT_EQ(content::WindowTitle(rt), c.title) << c.device;
  }
}

// Words written straight into a screen's code would be missed by translators; the
// Chinese ones at least can be found: they may only appear in the table.
TEST(Strings, ChineseWordsLiveOnlyInTheTable) {
  namespace fs = std::filesystem;
  const fs::path root = ORCHARD_SOURCE_DIR;
  const fs::path table = root / "content" / "strings";
  int files = 0;
  for (const char* dir : {"app", "autoplay", "board", "board_view", "content", "dormant", "engine", "game", "platform", "screens",
                          "services", "tools"}) {
    if (!fs::exists(root / dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".js" && ext != ".html")) continue;
      if (e.path().parent_path() == table) continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      ++files;
      EXPECT_FALSE(art::HasCjk(text.str())) << e.path();
    }
  }
  EXPECT_GT(files, 50) << "the source tree was not found at " << root;
}

}  // namespace
