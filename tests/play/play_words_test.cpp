// The play screen's words follow the device language, also when a run starts straight on a board.
#include "tests/play/play_fixture.h"

#include "content/scenes/content.h"

namespace flowtest {
namespace {

using PlayWords = PlayFixture;

TEST_F(PlayWords, StartingOnABoardSpeaksTheDeviceLanguage) {
  const struct {
    const char *lang, *board, *caption, *level, *home;
    rt::FontKind levelFont;
  } cases[] = {
      {"English", "hard", "LEVEL", "Hard", "HOME", rt::FontKind::Latin},
      {"ChineseSimplified", "hard", "关卡", "困难", "主页", rt::FontKind::CJK},
      {"ChineseTraditional", "R-12", "关卡", "随机12", "主页", rt::FontKind::CJK},
      {"French", "easy", "LEVEL", "Easy", "HOME", rt::FontKind::Latin},
  };
  for (const auto& c : cases) {
    rt.device().systemLanguage = c.lang;
    content::Options opt;
    opt.board = c.board;
    ASSERT_EQ(content::FirstScene(rt, opt), "MainGame") << c.board;
    rt.LoadSceneNow("MainGame");
    Frames(1);
    EXPECT_EQ(Text("MenuPanel/Canvas/CaptionTextLevel"), c.caption) << c.lang;
    EXPECT_EQ(Text("MenuPanel/Canvas/TextLevel"), c.level) << c.lang;
    EXPECT_EQ(Text("MenuPanel/Canvas/PbHome/Label"), c.home) << c.lang;
    // The level cell needs the font its words are written in.
    EXPECT_EQ(rt.Find("MenuPanel/Canvas/TextLevel")->GetComponent<rt::UIText>()->font, c.levelFont) << c.lang;
  }
}

}  // namespace
}  // namespace flowtest
