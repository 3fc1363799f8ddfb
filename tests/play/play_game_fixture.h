// The real play scene on a memory store, with taps where the screen shows the tiles, played to an end.
#pragma once
#include "tests/support/game_test.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/board_state.h"
#include "board_view/board_component.h"
#include "content/scenes/content.h"
#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/store.h"
#include "engine/runtime/ui.h"

namespace playtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class PlayGame : public test_support::GameTest {
 protected:
  PlayGame() : GameTest(kFrame), store(std::make_shared<rt::MemoryStore>()) {
    rt.SetStore(store);
    content::RegisterAll(rt);
  }

  void Open(int selDiff, int selLevel, uint64_t seed) {
    rt.random().Seed(seed);
    rt.State<game::Choice>().SelDiff = selDiff;
    rt.State<game::Choice>().SelLevel = selLevel;
    rt.LoadSceneNow("MainGame");
    Frames(1);  // set-up
  }
  play::PlayController* play() const { return rt.Find("PlayScript")->GetComponent<play::PlayController>(); }
  board_view::BoardComponent* cube() const { return rt.Find("Scripts")->GetComponent<board_view::BoardComponent>(); }
  bool Active(const std::string& path) const {
    rt::Object* o = rt.Find(path);
    return o && o->activeInHierarchy();
  }
  // Taps where the screen shows the tile's top face.
  void TapTile(rt::Object* tile) {
    rt::Object* face = tile->Find("Cards/Card");
    ASSERT_NE(face, nullptr);
    const core::Vec3 s = rt.mainCamera()->WorldToScreenPoint(face->position());
    rt.PressPointer({s.x, s.y});
    Frames(1);
  }
  void Press(const std::string& path) {
    rt::Rect r;
    ASSERT_TRUE(rt::ComputeUIRect(*rt.Find(path), static_cast<float>(rt.screenWidth()),
                                  static_cast<float>(rt.screenHeight()), &r));
    rt.PressPointer(r.center());
    Frames(1);
  }
  // Removes the first removable pair the board counted, again and again, until
  // the board is cleared or lost. Returns the end flag.
  int PlayOut() {
    const auto& round = rt.State<game::Round>();
    for (int guard = 0; guard < 20000 && round.FinalFlag == 0; ++guard) {
      const board::BoardModel& b = cube()->board;
      rt::Object* a = play()->StartRunFlag && b.enPairHitX1 >= 0 ? cube()->TileAt(b.enPairHitX1, b.enPairHitY1) : nullptr;
      rt::Object* c = play()->StartRunFlag && b.enPairHitX2 >= 0 ? cube()->TileAt(b.enPairHitX2, b.enPairHitY2) : nullptr;
      if (!a || !c) {
        Frames(1);
        continue;
      }
      TapTile(a);
      Frames(8);
      TapTile(c);
      ++pairsTapped;
      for (int i = 0; i < 10 && round.FinalFlag == 0; ++i) Frames(1);
    }
    return round.FinalFlag;
  }
  // Plays boards dealt from successive seeds until one ends with `flag`.
  bool PlayUntilEnd(int flag, int selDiff, int selLevel) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
      store = std::make_shared<rt::MemoryStore>();
      rt.SetStore(store);
      log.Clear();
      pairsTapped = 0;
      Open(selDiff, selLevel, seed);
      if (PlayOut() == flag) return true;
    }
    return false;
  }
  bool SoundPlayed(const std::string& clip, long fromFrame) const {
    const auto& h = rt.soundHistory();
    return std::any_of(h.begin(), h.end(), [&](const rt::PlayedSound& s) { return s.clip == clip && s.frame >= fromFrame; });
  }
  // Whether the lines appear in this order (other lines may come between).
  bool InOrder(const std::vector<std::string>& prefixes) const {
    size_t next = 0;
    for (const std::string& line : log.lines())
      if (next < prefixes.size() && line.rfind(prefixes[next], 0) == 0) ++next;
    return next == prefixes.size();
  }

  std::shared_ptr<rt::MemoryStore> store;
  int pairsTapped = 0;
};

}  // namespace playtest
