// A play scene with the real HUD and controller over a small fake board, driven frame by frame.
#pragma once
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "content/scenes/parts.h"
#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "platform/headless/headless.h"
#include "engine/runtime/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace flowtest {

inline constexpr float kDt = 1.0f / 60.0f;

// Stands in for the board on "Scripts": records what the play screen sends and
// spends hints the way the board does.
class FakeBoard : public rt::Component {
 public:
  void Awake() override {
    OnMessage("SeledObject", [this](const rt::MessageArg& a) {
      if (auto* o = std::get_if<rt::Object*>(&a)) seled.push_back(*o);
    });
    OnMessage("SetHint", [this](const rt::MessageArg&) {
      ++hints;
      auto& choice = runtime().State<game::Choice>();
      if (choice.HintCount >= 1) --choice.HintCount;
      runtime().State<game::Round>().ShowHintTime = 10.5f;
    });
    OnMessage("SetReshuffle", [this](const rt::MessageArg&) { ++reshuffles; });
  }
  std::vector<rt::Object*> seled;
  int hints = 0;
  int reshuffles = 0;
};

class PlayFixture : public test_support::GameTest {
 protected:
  explicit PlayFixture(int w = 540, int h = 960) : GameTest(kDt), store(std::make_shared<rt::MemoryStore>()) {
    rt.device().screenWidth = w;
    rt.device().screenHeight = h;
    rt.SetStore(store);
    content::RegisterPlayResources(rt);
    rt.RegisterScene("Menu", [](rt::Runtime&) {});
    rt.RegisterScene("MainGame", [](rt::Runtime& r) {
      content::BuildMainGameHud(r);
      r.CreateObject("Scripts")->AddComponent<FakeBoard>();
    });
  }

  // Loads the play scene on a board and runs its set-up frame.
  void Load(int selDiff = 0, int selLevel = 0) {
    rt.State<game::Choice>().SelDiff = selDiff;
    rt.State<game::Choice>().SelLevel = selLevel;
    rt.LoadSceneNow("MainGame");
    Frames(1);
  }
  // Loads, reports the board ready and runs until the clock has started.
  void StartGame(int selDiff = 0, int selLevel = 0) {
    Load(selDiff, selLevel);
    rt.State<game::Round>().ReadyRunFlag = true;
    rt.State<game::Round>().CardAmount = 56;
    rt.State<game::Round>().removablePairs = 12;
    ASSERT_TRUE(RunUntil([&] { return play()->StartRunFlag; }, 10));
  }

  play::PlayController* play() const { return rt.Find("PlayScript")->GetComponent<play::PlayController>(); }
  FakeBoard* board() const { return rt.Find("Scripts")->GetComponent<FakeBoard>(); }
  std::string Text(const std::string& path) const {
    rt::Object* o = rt.Find(path);
    return o && o->GetComponent<rt::UIText>() ? o->GetComponent<rt::UIText>()->text() : "<missing " + path + ">";
  }
  bool Active(const std::string& path) const {
    rt::Object* o = rt.Find(path);
    return o && o->activeInHierarchy();
  }

  // Frames until pred holds, or -1.
  int FramesUntil(const std::function<bool()>& pred, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      runner.StepOne();
      if (pred()) return i;
    }
    return -1;
  }

  // Presses the centre of a UI object for one frame.
  void Press(const std::string& path) {
    rt::Object* o = rt.Find(path);
    ASSERT_NE(o, nullptr) << path;
    rt::Rect r;
    ASSERT_TRUE(rt::ComputeUIRect(*o, static_cast<float>(rt.screenWidth()), static_cast<float>(rt.screenHeight()), &r));
    rt.PressPointer(r.center());
    Frames(1);
  }
  // Presses where the main camera shows a world point, for one frame.
  void TapWorld(core::Vec3 p) {
    const core::Vec3 s = rt.mainCamera()->WorldToScreenPoint(p);
    rt.PressPointer({s.x, s.y});
    Frames(1);
  }
  // A tile with a tappable face, shaped as the board builds them: tile / "Cards" / "Card".
  rt::Object* AddTile(core::Vec3 pos, const std::string& faceName = "Card") {
    rt::Object* tile = rt.CreateObject("MJ:1:1:1");
    tile->SetPosition(pos);
    rt::Object* face = rt.CreateObject(faceName, rt.CreateObject("Cards", tile));
    face->SetLocalPosition({0, 0.1f, 0});
    face->AddComponent<rt::BoxCollider>()->size = {0.27f, 0.2f, 0.33f};
    return face;
  }

  std::shared_ptr<rt::MemoryStore> store;
};

}  // namespace flowtest
