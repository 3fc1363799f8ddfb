#include "autoplay/bot.h"

#include <cstdio>

#include "autoplay/state_dump.h"
#include "board/board_model.h"
#include "board/board_state.h"
#include "board_view/board_component.h"
#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/runtime/ui.h"

namespace autoplay {
namespace {

// Game time without progress after which a game counts as stuck.
constexpr float kStuckSeconds = 90.0f;

// The first active object's T, depth first as ForEachObject goes; the walk ends there.
template <class T>
T* FindComponentBelow(rt::Object& o) {
  if (!o.activeSelf()) return nullptr;
  if (T* c = o.GetComponent<T>()) return c;
  for (size_t i = 0; i < o.childCount(); ++i)
    if (T* c = FindComponentBelow<T>(*o.child(i))) return c;
  return nullptr;
}

template <class T>
T* FindComponent(rt::Runtime& rt) {
  T* found = nullptr;
  rt.AnyRoot([&](rt::Object& r) { return (found = FindComponentBelow<T>(r)) != nullptr; });
  return found;
}

// An active button called `name` below `root`.
rt::Object* FindButton(rt::Object* root, const std::string& name) {
  if (!root || !root->activeInHierarchy()) return nullptr;
  if (root->name() == name && root->GetComponent<rt::UIButton>()) return root;
  for (size_t i = 0; i < root->childCount(); ++i)
    if (rt::Object* b = FindButton(root->child(i), name)) return b;
  return nullptr;
}

}  // namespace

std::string GameSummary::Line(long seed) const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "game %d board=%s seed=%ld result=%s time=%s tiles=%d", game, board.c_str(), seed,
                result.c_str(), time.c_str(), tilesLeft);
  return plan.empty() ? buf : std::string(buf) + " plan=" + plan;
}

Bot::Bot(rt::Runtime& rt, BotOptions opt) : rt_(rt), opt_(std::move(opt)) {}

bool Bot::PressButton(rt::Object* button) {
  rt::Rect r;
  if (!button || !rt::ComputeUIRect(*button, static_cast<float>(rt_.screenWidth()),
                                    static_cast<float>(rt_.screenHeight()), &r))
    return false;
  rt_.PressPointer(r.center());
  return true;
}

template <class T>
T* Bot::Find(detail::TreeLookup<T>& l) {
  return l.Get(rt_, [&] { return FindComponent<T>(rt_); });
}

bool Bot::CloseHouseAd() {
  rt::Object* ads = ads_.Get(rt_, [&] { return rt_.Find("HouseAds"); });
  if (ads && ads->name() != "HouseAds") ads = rt_.Find("HouseAds");
  if (!ads) return false;
  for (size_t i = 0; i < ads->childCount(); ++i)
    if (rt::Object* b = FindButton(ads->child(i), "Close")) return PressButton(b);
  return false;
}

bool Bot::TapCell(int x, int y) {
  const auto tile = FirstTile(rt_, [&](const std::string& name) {
    int tx, ty;
    return board::BoardModel::ParseTileName(name, tx, ty) && tx == x && ty == y;
  });
  if (!tile) return false;
  rt_.PressPointer(tile->rect.center());
  return true;
}

bool Bot::NextMove(Move* m) {
  const auto& mc = rt_.State<board::BoardState>().Board;
  // With falling tiles a cell of a broken plan may hold another tile: the pair must be takeable now.
  auto live = [&](const Move& mv) { return mc.CanRemove({mv.x1, mv.y1}, {mv.x2, mv.y2}); };
  if (opt_.solver) {
    // A board proven not clearable stays so whatever is taken next: no need to ask again.
    if (!provenLost_ && (planAt_ >= plan_.size() || !live(plan_[planAt_]))) {
      const SolveResult r = Solve(rt_.State<board::BoardState>().Board, opt_.solverBudget);
      plan_ = r.moves;
      planAt_ = 0;
      provenLost_ = !r.solved && !r.exhausted;
      if (firstPlan_.empty()) firstPlan_ = r.solved ? "clearable" : r.exhausted ? "undecided" : "not clearable";
    }
    if (planAt_ < plan_.size()) {
      *m = plan_[planAt_++];
      return true;
    }
    // No clearing order known: fall back to any removable pair.
    const auto pairs = RemovablePairs(rt_.State<board::BoardState>().Board);
    if (pairs.empty()) return false;
    *m = pairs.front();
    return true;
  }
  auto* cube = Find(cube_);
  // The hint's pair is old news until the count after a removal (and its falls) is taken.
  if (!cube || cube->board.enPairHitX1 < 0 || cube->board.StartCheckEnPairAmountTime > 0) return false;
  *m = {cube->board.enPairHitX1, cube->board.enPairHitY1, cube->board.enPairHitX2, cube->board.enPairHitY2};
  return live(*m);
}

void Bot::FinishGame(const std::string& result) {
  auto* play = Find(play_);
  GameSummary s;
  s.game = static_cast<int>(games_.size()) + 1;
  s.board = play ? play->SelLevelName : opt_.board;
  s.result = result;
  s.time = play ? play->FinalTimeFormatted : "";
  s.tilesLeft = rt_.State<game::Round>().CardAmount;
  s.plan = firstPlan_;
  firstPlan_.clear();
  games_.push_back(s);
  if (opt_.print) {
    std::printf("%s\n", s.Line(opt_.seed).c_str());
    std::fflush(stdout);
  }
  plan_.clear();
  planAt_ = 0;
  provenLost_ = false;
}

void Bot::OnFrameEnd() {
  if (state_ == State::Done) return;
  if (wait_ > 0) {
    wait_ -= rt_.deltaTime();
    return;
  }
  if (CloseHouseAd()) {
    wait_ = opt_.delay;
    return;
  }
  const std::string& scene = rt_.activeScene();
  if (!rt_.pendingScene().empty()) return;
  auto* play = scene == "MainGame" ? Find(play_) : nullptr;

  switch (state_) {
    case State::WaitMenu:
      if (scene == "Menu") {
        const char* name = opt_.board == "hard" ? "ButtonHard" : opt_.board == "easy" ? "ButtonEasy" : "ButtonRandom";
        if (PressButton(FindButton(rt_.Find("MenuGroup"), name))) {
          state_ = State::WaitStart;
          wait_ = opt_.delay;
        }
      } else if (play) {
        state_ = State::WaitStart;  // started straight on a board
      }
      return;
    case State::WaitStart:
      if (play && play->StartRunFlag && play->GameOverType == 0) {
        state_ = State::Play;
        tapStage_ = 0;
        progressAt_ = rt_.time();
        lastCards_ = rt_.State<game::Round>().CardAmount;
      }
      return;
    case State::Play: {
      if (!play) {
        state_ = State::WaitMenu;
        return;
      }
      if (play->GameOverType != 0) {
        state_ = State::WaitPanel;
        return;
      }
      const int cards = rt_.State<game::Round>().CardAmount;
      if (cards != lastCards_) progressAt_ = rt_.time();
      lastCards_ = cards;
      if (rt_.time() - progressAt_ > kStuckSeconds) {
        FinishGame("stuck");
        state_ = State::Done;
        rt_.Quit();
        return;
      }
      // A tap on a busy board is refused, and one on sliding tiles may land on a
      // neighbour; either way the next tap would pair the wrong tiles.
      if (auto* cube = Find(cube_);
          cube && (cube->board.BusyTime > 0 || cube->board.MoveTime > 0))
        return;
      if (tapStage_ == 1) {
        TapCell(current_.x2, current_.y2);
        tapStage_ = 0;
        // The board is busy briefly after a removal.
        wait_ = std::max(opt_.delay, 0.15f);
        return;
      }
      if (NextMove(&current_) && TapCell(current_.x1, current_.y1)) tapStage_ = 1;
      // The play screen takes one tap per 0.1 s.
      wait_ = std::max(opt_.delay, 0.12f);
      return;
    }
    case State::WaitPanel: {
      if (!play) return;
      rt::Object* panel = nullptr;
      if (rt_.State<game::Round>().FinalFlag == 1 && play->GameOverType == 290) panel = rt_.Find("FinalPanel/FinalPass");
      if (rt_.State<game::Round>().FinalFlag == 2 && play->RunStep == play::PlayStep::LostWaiting) panel = rt_.Find("FinalPanel/GameOver");
      if (!panel || !panel->activeInHierarchy()) return;
      FinishGame(rt_.State<game::Round>().FinalFlag == 1 ? "cleared" : "lost");
      if (static_cast<int>(games_.size()) >= opt_.games) {
        state_ = State::Done;
        rt_.Quit();
        return;
      }
      std::string button = opt_.after == "home" ? "PbHome" : opt_.after == "next" ? "PbNext" : "PbAgain";
      rt::Object* b = FindButton(panel, button);
      if (!b) b = FindButton(panel, "PbAgain");  // the game-over panel has no Next
      PressButton(b);
      state_ = opt_.after == "home" ? State::WaitMenu : State::WaitStart;
      wait_ = opt_.delay;
      return;
    }
    case State::Done:
      return;
  }
}

}  // namespace autoplay
