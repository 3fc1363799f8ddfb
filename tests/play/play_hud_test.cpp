// Play HUD over a fake board: Hint and Reshuffle guards, taps on tiles, leaving buttons, re-skins, layout.
#include "tests/play/play_fixture.h"

#include "engine/runtime/render.h"

namespace flowtest {
namespace {

using PlayHud = PlayFixture;

constexpr const char* kHint = "MenuPanel/Canvas/PbHint";
constexpr const char* kHintText = "MenuPanel/Canvas/PbHint/Text";
constexpr const char* kReshuffle = "MenuPanel/Canvas/PbReshuffle";

// Each case starts from a game where Hint would be accepted and breaks one guard, so a press that
// gets through points to that guard alone.
TEST_F(PlayHud, HintIsRefusedUntilEveryGuardHolds) {
  struct Case {
    const char* what;
    std::function<void(play::PlayController*)> breakGuard;
  };
  const Case cases[] = {
      {"within 3 s of set-up", [](play::PlayController* p) { p->KeyBusyTime = 1.0f; }},
      {"board ended", [this](play::PlayController*) { rt.State<game::Round>().FinalFlag = 1; }},
      {"no removable pair", [this](play::PlayController*) { rt.State<game::Round>().removablePairs = 0; }},
      {"hint shown", [this](play::PlayController*) { rt.State<game::Round>().ShowHintTime = 0.5f; }},
      {"no hint left", [this](play::PlayController*) { rt.State<game::Choice>().HintCount = 0; }},
  };
  for (const Case& c : cases) {
    StartGame();
    Frames(200);  // past the set-up lock
    c.breakGuard(play());
    // Taken after the guard is broken and before the press, so the check asks whether the label
    // moved, not which number it shows.
    const std::string label = Text(kHintText);
    Press(kHint);
    EXPECT_EQ(board()->hints, 0) << c.what;
    EXPECT_EQ(Text(kHintText), label) << c.what;
    EXPECT_FALSE(log.Contains("OnHint")) << c.what;
    log.Clear();
  }
}

// Load alone leaves ReadyRunFlag unset, so the board is still opening. Five removable pairs and a
// 400-frame wait lift the pair and set-up guards, which leaves the opening as the reason for the
// refusal.
TEST_F(PlayHud, HintDuringTheOpeningDoesNothing) {
  Load();
  rt.State<game::Round>().removablePairs = 5;
  Frames(400);
  Press(kHint);
  EXPECT_EQ(board()->hints, 0);
}

TEST_F(PlayHud, AcceptedHintLowersTheLabelAndLocksForHalfASecond) {
  StartGame();
  Frames(200);
  Press(kHint);
  EXPECT_EQ(board()->hints, 1);
  EXPECT_EQ(Text(kHintText), "2");
  EXPECT_EQ(log.Count("OnHint"), 1);
  rt.State<game::Round>().ShowHintTime = 0;  // the arrows went away at once
  // Ten frames are still inside the half second, about 0.17 s at 60 frames a second; the thirty
  // that follow bring it to about 0.67 s, so the third press is taken and the label goes from 2 to
  // 1.
  Frames(10);
  Press(kHint);
  EXPECT_EQ(board()->hints, 1);
  Frames(30);
  Press(kHint);
  EXPECT_EQ(board()->hints, 2);
  EXPECT_EQ(Text(kHintText), "1");
}

// The test does not wait out the set-up lock, so the first row also shows that a button with
// allowance left stays bright during it.
TEST_F(PlayHud, HintAndShuffleLookDisabledWhileTheyCannotAct) {
  auto dimmed = [&](const char* path) {
    return rt.Find(path)->GetComponent<rt::UIImage>()->color.a < 1.0f;
  };
  StartGame();
  auto& choice = rt.State<game::Choice>();
  const struct {
    int hints, reshuffles;
    bool hintOff, shuffleOff;
  } cases[] = {{3, 0, false, true}, {1, 0, false, true}, {0, 0, true, true}, {0, 2, true, false}};
  for (const auto& c : cases) {
    choice.HintCount = c.hints;
    choice.ReshuffleCount = c.reshuffles;
    Frames(1);
    EXPECT_EQ(dimmed("MenuPanel/Canvas/PbHint"), c.hintOff) << c.hints;
    EXPECT_EQ(dimmed("MenuPanel/Canvas/PbReshuffle"), c.shuffleOff) << c.reshuffles;
  }
}

TEST_F(PlayHud, ReshuffleIsRefusedWithoutAllowanceAndLocksItselfOnceAllowed) {
  StartGame();
  Frames(200);
  Press(kReshuffle);
  EXPECT_EQ(board()->reshuffles, 0);
  EXPECT_EQ(Text("MenuPanel/Canvas/PbReshuffle/Text"), "");

  rt.State<game::Choice>().ReshuffleCount = 3;
  // Follows the refused press at once, so a refusal must not start the three-second lock.
  Press(kReshuffle);
  EXPECT_EQ(board()->reshuffles, 1);
  EXPECT_EQ(log.Count("OnReshuffle"), 1);
  EXPECT_EQ(Text("MenuPanel/Canvas/PbReshuffle/Text"), "2");
  // Hint waits half a second, Reshuffle three.
  Frames(40);
  Press(kHint);
  EXPECT_EQ(board()->hints, 1);
  Press(kReshuffle);
  EXPECT_EQ(board()->reshuffles, 1);
  // Together with the 40 frames above this is about 3.2 s at 60 a second, just past the lock. The
  // refused press in between must not have restarted it, or the next one would be refused too.
  Frames(150);
  Press(kReshuffle);
  EXPECT_EQ(board()->reshuffles, 2);
}

TEST_F(PlayHud, TapsOnCardsReachTheBoardOncePerTapAndOnlyWhilePlaying) {
  rt::Object* card = nullptr;
  Load();
  card = AddTile({0.3f, 0, 0.4f});
  AddTile({-0.6f, 0, 0.4f}, "Ground");
  TapWorld({0.3f, 0.1f, 0.4f});
  EXPECT_TRUE(board()->seled.empty());  // still opening
  EXPECT_FALSE(log.ContainsPrefix("sel  "));

  // ReadyRunFlag ends the opening; the controller gets three frames to start play before the tap.
  rt.State<game::Round>().ReadyRunFlag = true;
  Frames(3);
  TapWorld({0.3f, 0.1f, 0.4f});
  ASSERT_EQ(board()->seled.size(), 1u);
  EXPECT_EQ(board()->seled[0], card);
  EXPECT_EQ(log.Count("sel  Card"), 1);
  // A second tap inside the 0.1 s lock is not taken.
  TapWorld({0.3f, 0.1f, 0.4f});
  EXPECT_EQ(board()->seled.size(), 1u);
  Frames(6);
  // Another object is named in the log but not sent; a miss is not even logged.
  TapWorld({-0.6f, 0.1f, 0.4f});
  EXPECT_GE(log.Count("sel  Ground"), 1);
  TapWorld({0, 0, -40});
  EXPECT_EQ(board()->seled.size(), 1u);
  // The same card is sent a second time, so dropping or toggling a repeated tile is left to the
  // board. It also follows straight on the Ground tap and the miss, which must not hold it up.
  TapWorld({0.3f, 0.1f, 0.4f});
  EXPECT_EQ(board()->seled.size(), 2u);
}

TEST_F(PlayHud, TapsStopAtTheEndAndPassAgainOnceTheClearedPanelIsShown) {
  rt.State<game::Choice>().BonusRound = false;  // the bonus round moves the frame down over this row
  StartGame();
  // On the bottom row of the board, clear of the panel's frame.
  AddTile({0.6f, 0, -1.0f});
  rt.State<game::Round>().FinalFlag = 1;
  int sentBeforePanel = 0;
  for (int i = 0; i < 30 && !Active("FinalPanel/FinalPass"); ++i) {
    TapWorld({0.6f, 0.1f, -1.0f});
    Frames(5);
    // Adds the whole list each round, so one tap that slipped through keeps the sum above zero.
    sentBeforePanel += static_cast<int>(board()->seled.size());
  }
  EXPECT_EQ(sentBeforePanel, 0);
  // Thirty rounds may end before the panel comes: 150 frames of waiting are 2.5 s at 60 a second,
  // while the clear takes about 3.2 s. This runs the rest of the way.
  ASSERT_TRUE(RunUntil([&] { return Active("FinalPanel/FinalPass"); }, 300));
  EXPECT_EQ(play()->GameOverType, 290);
  TapWorld({0.6f, 0.1f, -1.0f});
  // Nothing was sent before, so a size of 1 is this tap.
  EXPECT_EQ(board()->seled.size(), 1u);
}

TEST_F(PlayHud, TapsStayBlockedAfterALoss) {
  StartGame();
  AddTile({0.6f, 0, -1.0f});
  rt.State<game::Round>().FinalFlag = 2;
  // 250 frames and more, over 4 s at 60 a second, so taps fall both before and after the panel
  // that comes at about 3 s.
  for (int i = 0; i < 50; ++i) {
    TapWorld({0.6f, 0.1f, -1.0f});
    Frames(5);
  }
  EXPECT_TRUE(Active("FinalPanel/GameOver"));
  EXPECT_TRUE(board()->seled.empty());
}

TEST_F(PlayHud, LeavingButtonsLoadTheirScenesAtAnyTime) {
  const struct {
    const char* button;
    bool afterClear;
    const char* scene;
    const char* line;
  } cases[] = {
      {"MenuPanel/Canvas/PbHome", false, "Menu", "GUI Run to Again"},
      {"FinalPanel/FinalPass/Canvas/PbHome", true, "Menu", "GUI Run to Again"},
      {"FinalPanel/FinalPass/Canvas/PbAgain", true, "MainGame", "GUI Run to Again"},
      {"FinalPanel/FinalPass/Canvas/PbNext", true, "MainGame", "GUI Run to Next"},
      {"FinalPanel/GameOver/Canvas/PbAgain", false, "MainGame", "GUI Run to Again"},
      {"FinalPanel/GameOver/Canvas/PbHome", false, "Menu", "GUI Run to Again"},
  };
  for (const auto& c : cases) {
    // Level index 4 of difficulty 1 is shown as R-5, so the name checked after Again and Next
    // proves that both choices survived the reload.
    Load(1, 4);
    // The GameOver rows have afterClear false, so the path tells that they need a lost board. The
    // MenuPanel row skips this and is pressed while the board is still opening.
    const bool overPanel = std::string(c.button).find("GameOver") != std::string::npos;
    if (c.afterClear || overPanel) {
      rt.State<game::Round>().ReadyRunFlag = true;
      Frames(3);
      rt.State<game::Round>().FinalFlag = c.afterClear ? 1 : 2;
      ASSERT_TRUE(RunUntil([&] { return play()->RunStep == play::PlayStep::ClearedWaiting || play()->RunStep == play::PlayStep::LostWaiting; }, 400));
    }
    log.Clear();
    Press(c.button);
    EXPECT_EQ(rt.pendingScene(), c.scene) << c.button;
    EXPECT_TRUE(log.Contains(c.line)) << c.button;
    EXPECT_EQ(play()->CurrentRunTime, 0) << c.button;
    // Again and Next keep the board.
    Frames(2);
    if (std::string(c.scene) == "MainGame") {
      EXPECT_EQ(play()->SelLevelName, "R-5") << c.button;
    }
  }
}

TEST_F(PlayHud, ReskinsFollowTheTheme) {
  const struct {
    int style;
    const char *back, *folder;
    core::Vec4 textColor;
  } cases[] = {
      {0, "Sprite/Mahjong/MainMenu/playback", "Sprite/Mahjong/MainMenu/", {0.99607843f, 0.9843137f, 0.90588236f, 1}},
      {1, "Sprite/Xmas/MainMenu/playback", "Sprite/XMas/MainMenu/", {0.28235295f, 0.48235294f, 0.68235296f, 1}},
  };
  for (const auto& c : cases) {
    rt.State<game::Choice>().SelStyle = c.style;
    Load();
    // Cleared after Load, so a missing sprite counts against the three calls below.
    log.Clear();
    play()->ChangeBackSprite();
    play()->ChangeMenuPanelSprite();
    play()->ChangeFinalPanelSprite();
    EXPECT_FALSE(log.ContainsPrefix("Sprite not found")) << c.style;
    // Gives a marker text for a missing object, image or sprite, so the comparison fails with a
    // readable message where a null would crash the run.
    auto imageOf = [&](const std::string& path) {
      rt::Object* o = rt.Find(path);
      auto* img = o ? o->GetComponent<rt::UIImage>() : nullptr;
      return img && img->sprite ? img->sprite->path : std::string("<none>");
    };
    EXPECT_EQ(rt.Find("Background/PlayBack")->GetComponent<rt::SpriteRenderer>()->sprite->path, c.back);
    const std::pair<const char*, const char*> images[] = {
        {"MenuPanel/Canvas/TopImage", "play_top"},
        {"MenuPanel/Canvas/PbHome", "pbp_home"},
        {"MenuPanel/Canvas/PbHint", "pbp_hint"},
        {"MenuPanel/Canvas/PbReshuffle", "pbp_reshuffle"},
        {"FinalPanel/FinalPass/Canvas/FrameImage", "done_clear"},
        {"FinalPanel/FinalPass/Canvas/PbAgain", "done_again"},
        {"FinalPanel/FinalPass/Canvas/PbHome", "done_home"},
    };
    // Style 0 and pbp_hint, for instance, must give Sprite/Mahjong/MainMenu/pbp_hint.
    for (const auto& [path, name] : images) EXPECT_EQ(imageOf(path), std::string(c.folder) + name) << path;
    for (const char* t : {"TextLevel", "TextTiles", "TextPair", "TextBest", "TextTime"}) {
      const core::Vec4 got = rt.Find(std::string("MenuPanel/Canvas/") + t)->GetComponent<rt::UIText>()->color;
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.textColor[i], 1e-6) << t;
    }
  }
}

TEST_F(PlayHud, SceneSuppliesEveryPathTheControllerLooksUp) {
  Load();
  // Paths are plain strings, so a renamed object breaks nothing until run time. EXPECT carries on
  // after a failure, and one run lists the missing ones.
  for (const char* p : {"Scripts", "MenuPanel/Canvas/TextLevel", "MenuPanel/Canvas/TextTiles",
                        "MenuPanel/Canvas/TextPair", "MenuPanel/Canvas/TextBest", "MenuPanel/Canvas/TextTime",
                        "MenuPanel/Canvas/PbHint/Text", "MenuPanel/Canvas/PbReshuffle/Text",
                        "MenuPanel/Canvas/PbSoundOn", "MenuPanel/Canvas/PbSoundOff", "MenuPanel/Canvas/PbHome",
                        "MenuPanel/Canvas/TopImage", "Background/PlayBack", "FinalPanel/FinalPass",
                        "FinalPanel/FinalPass/Canvas/FinalText", "FinalPanel/FinalPass/Canvas/FrameImage",
                        "FinalPanel/GameOver", "TextProc", "FinalProc", "SpecialEffects"})
    EXPECT_NE(rt.Find(p), nullptr) << p;
  EXPECT_TRUE(play()->CubeManager);
  EXPECT_TRUE(play()->_camPlayer);
}

}  // namespace
}  // namespace flowtest
