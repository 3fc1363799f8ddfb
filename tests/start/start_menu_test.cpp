// Start screen to menu, the language rule, the menu's buttons, help and Escape.
#include <set>

#include "engine/runtime/render.h"
#include "start_fixture.h"

namespace starttest {
namespace {

// Names the test suite only. The component under test is start::StartScreen, reached through
// script().
class StartScreen : public StartFixture {};

TEST_F(StartScreen, LoadsTheMenuOnceAfterThreeQuartersOfASecond) {
  Boot();
  // 47/64 s is about 0.734 s, one frame short of the hold.
  Frames(47);
  EXPECT_EQ(rt.activeScene(), "Start");
  EXPECT_TRUE(rt.pendingScene().empty());
  Frames(1);  // 48 frames of 1/64 s: 0.75 s
  // The load is only requested at this point. The scene changes in a later frame, so the pending
  // name is checked and not the active one.
  EXPECT_EQ(rt.pendingScene(), "Menu");
  // The start script lives on in the menu, so its spent countdown must not ask for the menu a
  // second time during these 200 frames.
  Frames(200);
  EXPECT_EQ(rt.activeScene(), "Menu");
  EXPECT_EQ(log.Count("Lang = English"), 1) << "the menu is loaded exactly once";
}

// After 10 frames the remaining wait is 0.75 - 10/64, about 0.594 s. Once the menu is up, the
// answer is a very large number, meaning that no frame is wanted.
TEST_F(StartScreen, AsksForAFrameWhenItsHoldEnds) {
  Boot();
  Frames(10);
  EXPECT_NEAR(rt.secondsToWantedFrame(), 0.75f - 10 * kDt, 1e-4f);
  RunUntilScene("Menu");
  EXPECT_GT(rt.secondsToWantedFrame(), 1e6f) << "nothing more is due";
}

TEST_F(StartScreen, TheWholeGameWithNoBoardOpensOnTheStartScreen) {
  content::RegisterAll(rt);
  const std::string first = content::FirstScene(rt);
  EXPECT_EQ(first, "Start");
  rt.LoadSceneNow(first);
  EXPECT_NE(script(), nullptr);
  RunUntilScene("Menu", 60);
}

// The hold ends at exactly 0.75 s, not after it, and a single long frame counts as much as 48
// short ones.
TEST_F(StartScreen, AFirstFrameOfThreeQuartersOfASecondLoadsTheMenuAtOnce) {
  Boot();
  rt.Step(0.75f);
  EXPECT_EQ(rt.pendingScene(), "Menu");
}

// Compares the component's address across scene changes. A start script rebuilt along the way
// would lose its scheduler state and the ads it holds.
TEST_F(StartScreen, OneStartScriptSurvivesEveryScreen) {
  Boot();
  start::StartScreen* first = script();
  RunUntilScene("Menu");
  Tap("MenuGroup/Canvas/ButtonEasy");
  RunUntilScene("MainGame");
  EXPECT_EQ(script(), first);
  rt.LoadScene("Menu");
  RunUntilScene("Menu");
  EXPECT_EQ(script(), first);
  EXPECT_NE(rt.Find("HouseAds"), nullptr) << "the ads' views live as long as the scheduler";
}

// The language name the device reports, the name that must be stored for it, and the paths of the
// three pictures chosen from it.
struct LanguageCase {
  const char* device;
  const char* stored;
  const char* title;
  const char* help;
  const char* logo;
};

class LanguageRule : public StartFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageRule, StoresTheLanguageAndPicksThePictures) {
  const LanguageCase& c = GetParam();
  // Must be set before Boot, which copies it to the device while registering the scenes.
  language = c.device;
  Boot();
  // No frame has run yet, so the language is already stored by the time the start scene has
  // loaded.
  EXPECT_EQ(rt.State<game::Choice>().language, c.stored);
  RunUntilScene("Menu");
  Frames(2);
  EXPECT_TRUE(log.Contains(std::string("Lang = ") + c.stored));
  auto sprite = [&](const char* path) {
    auto* img = rt.Find(path)->GetComponent<rt::UIImage>();
    // A missing picture gives a text that matches no path, so the comparison fails with a readable
    // message.
    return img->sprite ? img->sprite->path : std::string("(none)");
  };
  EXPECT_EQ(sprite("MenuGroup/Canvas/Title"), c.title);
  rt::Object* help = rt.Find("MenuGroup/Canvas/HelpImage");
  ASSERT_NE(help, nullptr);
  // The help picture is chosen while its object is still inactive, so opening the help only has to
  // show it.
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(help->GetComponent<rt::UIImage>()->sprite->path, c.help);
  auto* card = rt.Find("MenuGroup/Logo/Card")->GetComponent<rt::SpriteRenderer>();
  ASSERT_TRUE(card->sprite);
  EXPECT_EQ(card->sprite->path, c.logo);
  EXPECT_EQ(rt.State<game::Choice>().language, c.stored) << "the title animation leaves the language alone";
}

// Every picture the menu opens with is made behind the start screen, or is on it already.
TEST_P(LanguageRule, TheMenusPicturesAreMadeBehindTheStartScreen) {
  language = GetParam().device;
  Boot();
  // Collects the picture paths of enabled sprite and image components. It runs once on the start
  // screen and once on the menu, so both sets are gathered by the same rule.
  auto shown = [&] {
    std::set<std::string> paths;
    rt.ForEachObject(
        [&](rt::Object& o) {
          for (const auto& c : o.components()) {
            if (!c->enabled) continue;
            if (auto* s = dynamic_cast<const rt::SpriteRenderer*>(c.get()); s && s->sprite) paths.insert(s->sprite->path);
            if (auto* i = dynamic_cast<const rt::UIImage*>(c.get()); i && i->sprite) paths.insert(i->sprite->path);
          }
        },
        false);
    return paths;
  };
  std::set<std::string> ready = shown();
  const std::set<std::string> onStart = ready;
  // Empties the prepare queue by hand, so what was queued can be listed and compared.
  std::vector<std::string> ahead;
  while (auto s = rt.TakeNextToPrepare()) ahead.push_back(s->path);
  EXPECT_EQ(rt.waitingToPrepare(), 0u);
  ready.insert(ahead.begin(), ahead.end());
  // The sizes add up only if the queue holds no path twice and none that the start screen already
  // shows. With 3 pictures on screen and 5 queued, the set must hold 8.
  EXPECT_EQ(ready.size(), onStart.size() + ahead.size()) << "nothing is made twice";
  RunUntilScene("Menu");
  Frames(1);
  for (const std::string& p : shown()) EXPECT_TRUE(ready.count(p)) << p << " is made only when the menu shows it";
  // Checks the title by name as well, so the test does not rest only on what shown() happens to
  // find.
  EXPECT_TRUE(ready.count(GetParam().title));
}

// The three Chinese names are stored as "Chinese". The last case shows that the match depends on
// case: "chinese" is stored unchanged and gets the English pictures.
INSTANTIATE_TEST_SUITE_P(
    Names, LanguageRule,
    ::testing::Values(LanguageCase{"ChineseSimplified", "Chinese", "Menu/title_zh", "Menu/help_zh", "General/logo_zh"},
                      LanguageCase{"ChineseTraditional", "Chinese", "Menu/title_zh", "Menu/help_zh", "General/logo_zh"},
                      LanguageCase{"Chinese", "Chinese", "Menu/title_zh", "Menu/help_zh", "General/logo_zh"},
                      LanguageCase{"English", "English", "Menu/title", "Menu/help", "General/logo_en"},
                      LanguageCase{"chinese", "chinese", "Menu/title", "Menu/help", "General/logo_en"}));

class Menu : public StartFixture {
 protected:
  // The menu alone, with no play screen to go to, so it stays up after a play tap.
  void OpenMenuOnly() {
    Register(/*withGame=*/false);
    rt.LoadSceneNow("Menu");
    Frames(1);
  }
};

// The button's object name and the choice it must leave behind.
struct PlayCase {
  const char* button;
  int selDiff;
  int selLevel;  // -1: any of 0..15
};

class PlayButtons : public StartFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayButtons, SetTheChoiceAndStartTheGame) {
  const PlayCase& c = GetParam();
  Boot();
  RunUntilScene("Menu");
  // 99 lies outside every accepted result, so a button that left SelLevel alone could not pass.
  rt.State<game::Choice>().SelLevel = 99;
  Tap(std::string("MenuGroup/Canvas/") + c.button);
  EXPECT_EQ(rt.pendingScene(), "MainGame");
  EXPECT_EQ(rt.State<game::Choice>().SelDiff, c.selDiff);
  if (c.selLevel >= 0) {
    EXPECT_EQ(rt.State<game::Choice>().SelLevel, c.selLevel);
  } else {
    EXPECT_GE(rt.State<game::Choice>().SelLevel, 0);
    EXPECT_LE(rt.State<game::Choice>().SelLevel, 15);
  }
  Frames(1);
  EXPECT_EQ(rt.activeScene(), "MainGame");
}

INSTANTIATE_TEST_SUITE_P(Buttons, PlayButtons,
                         ::testing::Values(PlayCase{"ButtonEasy", 0, 0}, PlayCase{"ButtonHard", 0, 1},
                                           PlayCase{"ButtonRandom", 1, -1}));

// The generator is seeded in the fixture's constructor, so the 600 draws are the same on each run.
// Sixteen different values with a lowest of 0 and a highest of 15 can only be the full range 0 to
// 15.
TEST_F(Menu, AnyOtherIndexDrawsEveryRandomBoardAndNeverASeventeenth) {
  OpenMenuOnly();
  std::set<int> seen;
  for (int idx : {2, 3, -1}) {
    for (int i = 0; i < 200; ++i) {
      // Clears the lock left by the previous call, which would otherwise turn this one into a
      // no-op.
      menu()->KeyBusyTime = 0;
      menu()->OnButtonPlay(idx);
      EXPECT_EQ(rt.State<game::Choice>().SelDiff, 1);
      seen.insert(rt.State<game::Choice>().SelLevel);
    }
  }
  EXPECT_EQ(seen.size(), 16u);
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 15);
}

// The lock runs from the first tap. The refused taps come 101 and 102 frames later, about 1.58 s
// and 1.59 s, and the accepted one 115 frames later, about 1.80 s. A refused tap does not restart
// the lock, or that last one would be refused as well.
TEST_F(Menu, ASecondPlayTapWithinTheLockDoesNothing) {
  OpenMenuOnly();
  Tap("MenuGroup/Canvas/ButtonEasy");
  EXPECT_EQ(rt.State<game::Choice>().SelLevel, 0);
  EXPECT_TRUE(rt.State<game::AdRequests>().InterstitialShowFlag);
  // Lowered by hand, so the check after the second tap sees only what that tap did.
  rt.State<game::AdRequests>().InterstitialShowFlag = false;
  Frames(100);  // 1.56 s + the tap frame: still locked
  Tap("MenuGroup/Canvas/ButtonHard");
  EXPECT_EQ(rt.State<game::Choice>().SelLevel, 0);
  EXPECT_FALSE(rt.State<game::AdRequests>().InterstitialShowFlag);
  Tap("MenuGroup/Canvas/ButtonHelp");
  EXPECT_EQ(menu()->MainPage, 0) << "help is locked too";
  Frames(12);
  Tap("MenuGroup/Canvas/ButtonHard");
  EXPECT_EQ(rt.State<game::Choice>().SelLevel, 1);
}

// MainPage is 4 while the help is shown and 0 otherwise. Opening and closing each start a lock of
// 0.75 s, and taps refused during it do not extend it: the help closes 9 frames after the last
// refused tap.
TEST_F(Menu, HelpOpensAndClosesOnlyAfterItsLock) {
  OpenMenuOnly();
  rt::Object* help = rt.Find("MenuGroup/Canvas/HelpImage");
  Tap("MenuGroup/Canvas/ButtonHelp");
  EXPECT_TRUE(help->activeSelf());
  EXPECT_EQ(menu()->MainPage, 4);
  Frames(40);
  Tap("MenuGroup/Canvas/HelpImage");  // 0.64 s after opening: stays open
  EXPECT_TRUE(help->activeSelf());
  Tap("MenuGroup/Canvas/ButtonHelp");  // pressing help again while shown: nothing
  EXPECT_EQ(menu()->MainPage, 4);
  Frames(8);
  Tap("MenuGroup/Canvas/ButtonEasy");  // 0.78 s: closes, and the button under it is not pressed
  EXPECT_FALSE(help->activeSelf());
  EXPECT_EQ(menu()->MainPage, 0);
  // A play tap raises this flag, so finding it down shows that the closing tap did not reach the
  // button.
  EXPECT_FALSE(rt.State<game::AdRequests>().InterstitialShowFlag);
  Frames(40);
  Tap("MenuGroup/Canvas/ButtonHelp");  // within 0.75 s of closing
  EXPECT_FALSE(help->activeSelf());
  Frames(10);
  // 52 frames after closing, about 0.81 s, so the lock has run out.
  Tap("MenuGroup/Canvas/ButtonHelp");
  EXPECT_TRUE(help->activeSelf());
}

TEST_F(Menu, EscapeQuitsAlsoWhileTheHelpIsShown) {
  OpenMenuOnly();
  Tap("MenuGroup/Canvas/ButtonHelp");
  // Set on the frame right after the help opened, so Escape works inside the help's lock too.
  rt.input().escapeDown = true;
  Frames(1);
  EXPECT_TRUE(rt.quitRequested());
}

TEST_F(Menu, EachVisitStartsUnlockedWithTheHelpHidden) {
  Boot();
  RunUntilScene("Menu");
  Tap("MenuGroup/Canvas/ButtonHelp");
  rt.LoadScene("Menu");
  Frames(2);
  EXPECT_FALSE(rt.Find("MenuGroup/Canvas/HelpImage")->activeSelf());
  EXPECT_EQ(menu()->MainPage, 0);
  // The help was opened only a few frames earlier, so this tap would be refused if the lock
  // carried over from the previous visit.
  Tap("MenuGroup/Canvas/ButtonHard");
  EXPECT_EQ(rt.pendingScene(), "MainGame");
}

TEST_F(Menu, TheSwitchesFlipTheirLabelsAndAreRemembered) {
  OpenMenuOnly();
  // The pointer to member lets one loop drive both settings through the same checks.
  struct Switch {
    const char* button;
    bool game::Choice::*field;
    const char* key;
    const char *off, *on;
  };
  const Switch switches[] = {
      {"ButtonWinnable", &game::Choice::WinnableDeals, start::kWinnableDealsKey, "Winnable deals: off",
       "Winnable deals: on"},
      {"ButtonFalling", &game::Choice::FallingTiles, start::kFallingTilesKey, "Falling tiles: off",
       "Falling tiles: on"},
  };
  for (const Switch& w : switches) {
    SCOPED_TRACE(w.button);
    const std::string path = std::string("MenuGroup/Canvas/") + w.button;
    auto* label = rt.Find(path + "/Label")->GetComponent<rt::UIText>();
    ASSERT_NE(label, nullptr);
    // A reference to the live setting, so the checks after each tap read its current value.
    bool& on = rt.State<game::Choice>().*w.field;
    EXPECT_FALSE(on);
    EXPECT_EQ(label->text(), w.off);
    Tap(path);
    EXPECT_TRUE(on);
    EXPECT_EQ(label->text(), w.on);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(rt.store().GetInt(w.key, -1), 1);
    // Comes on the very next frame, so a switch does not lock itself as the play buttons do.
    Tap(path);
    EXPECT_FALSE(on);
    EXPECT_EQ(rt.store().GetInt(w.key, -1), 0);
    EXPECT_EQ(label->text(), w.off);
  }
  EXPECT_FALSE(rt.State<game::Choice>().WinnableDeals) << "each switch keeps to its own setting";
}

}  // namespace
}  // namespace starttest
