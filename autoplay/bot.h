// The bot that plays through the screen like a player: menu button, tile taps,
// the end panel's buttons, game after game.
#pragma once
#include <string>
#include <vector>

#include "autoplay/solver.h"
#include "engine/runtime/runtime.h"

namespace board_view {
class BoardComponent;
}
namespace play {
class PlayController;
}

namespace autoplay {

struct BotOptions {
  std::string board = "easy";  // easy, hard, random, R-1 .. R-16
  bool solver = false;         // look ahead instead of following the hint pair
  float delay = 0.4f;          // pause between taps, seconds of game time
  int games = 1;
  std::string after = "again";  // again, next or home
  long seed = 0;                // only reported
  long solverBudget = 50'000'000;  // positions per look-ahead
  bool print = true;  // a summary line on stdout per game
};

struct GameSummary {
  int game = 0;
  std::string board;
  std::string result;  // cleared, lost or stuck
  std::string time;
  int tilesLeft = 0;
  // Solver only: what the first look-ahead of the deal decided (clearable, not
  // clearable; undecided if it ran out of positions). Last on the line.
  std::string plan;
  std::string Line(long seed) const;
};

namespace detail {
inline rt::Object* Holder(rt::Object* o) { return o; }
inline rt::Object* Holder(rt::Component* c) { return c->gameObject(); }

// A look over the tree for the one thing of its kind a screen has (the play screen's
// controller, the board, the ads' root). What it found holds while that is still shown in
// the tree; a look that found nothing is made again once the tree changed.
template <class T>
struct TreeLookup {
  uint64_t version = ~0ull;
  T* found = nullptr;
  rt::ObjectRef holder;
  template <class F>
  T* Get(const rt::Runtime& rt, F&& find) {
    if (found && holder && !holder->destroyPending() && holder->activeInHierarchy() && rt.InTree(*holder))
      return found;
    if (version != rt.treeVersion() || found) {
      found = find(), version = rt.treeVersion();
      holder = found ? Holder(found) : nullptr;
    }
    return found;
  }
};
}  // namespace detail

class Bot {
 public:
  Bot(rt::Runtime& rt, BotOptions opt);
  // Called at the end of every frame; presses for the next frame.
  void OnFrameEnd();
  const std::vector<GameSummary>& games() const { return games_; }
  bool done() const { return state_ == State::Done; }

 private:
  enum class State { WaitMenu, WaitStart, Play, WaitPanel, Done };
  bool PressButton(rt::Object* button);
  bool TapCell(int x, int y);
  bool CloseHouseAd();
  template <class T>
  T* Find(detail::TreeLookup<T>& l);
  bool NextMove(Move* m);
  void FinishGame(const std::string& result);

  rt::Runtime& rt_;
  BotOptions opt_;
  State state_ = State::WaitMenu;
  float wait_ = 0;
  float progressAt_ = 0;  // game time of the last removal
  int tapStage_ = 0;  // 0: next pair, 1: second tile of `current_` due
  Move current_{};
  int lastCards_ = -1;
  std::vector<Move> plan_;
  size_t planAt_ = 0;
  bool provenLost_ = false;
  std::string firstPlan_;
  std::vector<GameSummary> games_;
  detail::TreeLookup<play::PlayController> play_;
  detail::TreeLookup<board_view::BoardComponent> cube_;
  detail::TreeLookup<rt::Object> ads_;
};

}  // namespace autoplay
