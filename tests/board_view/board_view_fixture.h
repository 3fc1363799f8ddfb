// A headless board scene (the board's part of the play screen, a camera and a tap relay) for the board tests.
#pragma once
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/board_state.h"
#include "board_view/board_component.h"
#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/headless/headless.h"
#include "engine/runtime/physics.h"
#include "engine/runtime/runtime.h"

// What the play screen does with a tap: a ray from the camera through the
// pointer, and "SeledObject" with the hit when it is a "Card".
class TapRelay : public rt::Component {
 public:
  void OnGUI() override {
    auto& rt = runtime();
    if (!rt.input().pointerDown || handledFrame == rt.frameCount()) return;
    handledFrame = rt.frameCount();
    rt::RaycastHit hit;
    rt::Camera* cam = rt.mainCamera();
    if (!cam || !rt::Raycast(rt, cam->ScreenPointToRay(rt.input().pointerPosition), 100.0f, &hit)) return;
    lastHit = hit.object->name();
    if (lastHit != "Card") return;
    if (rt::Object* scripts = rt.Find("Scripts")) scripts->SendMessage("SeledObject", hit.object);
    ++sent;
  }
  long handledFrame = -1;
  std::string lastHit;
  int sent = 0;
};

class BoardViewTest : public test_support::GameTest {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  BoardViewTest() : GameTest(kDt) {
    rt.random().Seed(11);
    content::RegisterBoardResources(rt);
    rt.RegisterScene("Board", [this](rt::Runtime& r) {
      content::BuildMainGameBoard(r);
      rt::Object* eye = r.CreateObject("Test Camera");
      eye->SetPosition({0, 6.2f, -2.3f});
      eye->SetEulerAngles({68, 0, 0});
      auto* cam = eye->AddComponent<rt::Camera>();
      cam->fieldOfView = 35;
      cam->isMain = true;
      relay = r.CreateObject("Taps")->AddComponent<TapRelay>();
    });
  }

  // Loads the scene with a board: a layout string, or the selected level when empty.
  void Open(const std::string& layout, int selDiff = 0, int selLevel = 0) {
    choice().SelDiff = selDiff;
    choice().SelLevel = selLevel;
    rt.LoadSceneNow("Board");
    cube = rt.Find("Scripts")->GetComponent<board_view::BoardComponent>();
    ASSERT_NE(cube, nullptr);
    cube->LayoutOverride = layout;
  }
  // Through the opening and the drop, until the board is ready for taps.
  void OpenReady(const std::string& layout, int selDiff = 0, int selLevel = 0) {
    Open(layout, selDiff, selLevel);
    for (int i = 0; i < 600 && !(cube->RunStep == board_view::OpeningStep::Dealt && round().ReadyRunFlag); ++i) Step();
    ASSERT_EQ(cube->RunStep, board_view::OpeningStep::Dealt);
    ASSERT_TRUE(round().ReadyRunFlag);
  }


  game::Choice& choice() { return rt.State<game::Choice>(); }
  game::Round& round() { return rt.State<game::Round>(); }
  board::BoardState& boardState() { return rt.State<board::BoardState>(); }
  int Idx(int x, int y) { return boardState().Board.tiles[x][y]; }
  int Kind(int x, int y) { return boardState().Board.kinds[x][y]; }
  rt::Object* Tile(int x, int y) { return cube->TileAt(x, y); }

  // Taps the face of a tile object as a player would: its screen point, one frame.
  // True when the ray hit a "Card" and the message went out.
  bool TapObject(rt::Object* tile) {
    if (!tile) return false;
    const core::Vec3 face = tile->position() + core::Vec3(0, 0.16f, 0);
    const core::Vec3 px = rt.mainCamera()->WorldToScreenPoint(face);
    const int before = relay->sent;
    rt.PressPointer({px.x, px.y});
    Step();
    return relay->sent > before;
  }
  bool Tap(int x, int y) { return TapObject(Tile(x, y)); }
  void TapPair(std::pair<int, int> a, std::pair<int, int> b) {
    ASSERT_TRUE(Tap(a.first, a.second));
    ASSERT_TRUE(Tap(b.first, b.second));
  }
  // Lets the 0.1 s after a removal pass.
  void WaitNotBusy() {
    for (int i = 0; i < 200 && cube->board.BusyTime > 0; ++i) Step();
  }

  // Tile cells in scan order, optionally of one kind.
  std::vector<std::pair<int, int>> TileCells(int kind = -1) {
    std::vector<std::pair<int, int>> out;
    for (int y = 1; y < boardState().Board.maxY; ++y)
      for (int x = 1; x < boardState().Board.maxX; ++x)
        if (board::BoardModel::IsTile(Idx(x, y)) && (kind < 0 || Kind(x, y) == kind)) out.push_back({x, y});
    return out;
  }

  std::vector<rt::PlayedSound> SoundsFrom(long frame) {
    std::vector<rt::PlayedSound> out;
    for (const auto& s : rt.soundHistory())
      if (s.frame >= frame) out.push_back(s);
    return out;
  }

  board_view::BoardComponent* cube = nullptr;
  TapRelay* relay = nullptr;
};
