// The hint's bobbing arrows over the remembered pair, its path, and the reshuffle request.
#include "board/solver.h"
#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {
namespace {
constexpr float kHintTime = 10.5f;
constexpr float kBobStep = 0.5f;
constexpr float kBobSpeed = 0.2f;
// Positions the hint may search for a clearing order in one tap (a few tenths of a second at most).
constexpr long kHintSearch = 20000;
constexpr float kNoticeTime = 4.0f;
}  // namespace

void BoardComponent::DestroyHintArrows() {
  if (hintArrow0) runtime().Destroy(hintArrow0.get());
  if (hintArrow1) runtime().Destroy(hintArrow1.get());
}

void BoardComponent::PlaceHintArrow(int arrow, int x, int y) {
  ShowHintOrgPos[arrow] = {board.ColumnX(x), 1.1f * board.MasterStepY, board.RowZ(y)};
  rt::ObjectRef& ref = arrow == 0 ? hintArrow0 : hintArrow1;
  ref = Spawn("General/HintArrow", ShowHintOrgPos[arrow], {20, 0, 0}, nullptr);
}

void BoardComponent::SetHint(int) {
  // While fallen tiles slide the pair count, and with it the hint's pair, is not taken yet.
  if (board.BusyTime > 0 || board.StartCheckEnPairAmountTime > 0) return;
  if (choice.HintCount >= 1) --choice.HintCount;
  HideSelectionMark0(0);
  HideSelectionMark1(0);
  selectedCount = 0;
  DestroyHintArrows();
  if (board.winnableDeal) FollowClearingOrder();
  PlaceHintArrow(0, board.enPairHitX1, board.enPairHitY1);
  pendingClip = AudioGood;
  PlaceHintArrow(1, board.enPairHitX2, board.enPairHitY2);
  round.ShowHintTime = kHintTime;
  board.BusyTime = 0.35f;
  ShowHintStep = 1;
}

void BoardComponent::TakeFromHintPlan(const board::Pair& taken) {
  if (hintPlan.empty()) return;
  const board::Pair& next = hintPlan.front();
  if ((next.a == taken.a && next.b == taken.b) || (next.a == taken.b && next.b == taken.a))
    hintPlan.erase(hintPlan.begin());
}

void BoardComponent::FollowClearingOrder() {
  const board::Board& b = board.Value();
  // The order as the player has followed it; else what is left of it when the
  // player's pairs were its own but out of turn (with falling tiles its later
  // cells only hold the right tiles when it is followed in turn).
  std::vector<board::Pair> rest = hintPlan;
  if (!board::ReplayClears(b, rest)) {
    rest.clear();
    for (const board::Pair& p : hintPlan)
      if (b.HasTile(p.a) && b.HasTile(p.b)) rest.push_back(p);
  }
  if (!board::ReplayClears(b, rest)) {
    board::SolveLimits limits;
    limits.maxPositions = kHintSearch;
    const board::Solution s = board::Solve(b, limits);
    rest = s.order;
    if (s.verdict == board::Verdict::NotClearable && !saidUnclearable) {
      saidUnclearable = true;
      core::Log("Hint: no clearing order is left on this board");
      if (rt::Object* notice = runtime().Find("MenuPanel/Canvas/TextNotice")) {
        notice->SetActive(true);
        runtime().Destroy(notice, kNoticeTime);
      }
    }
  }
  hintPlan = rest;
  if (rest.empty()) return;  // the pair count's first pair stands
  board.enPairHitX1 = rest[0].a.x;
  board.enPairHitY1 = rest[0].a.y;
  board.enPairHitX2 = rest[0].b.x;
  board.enPairHitY2 = rest[0].b.y;
}

void BoardComponent::UpdateShowHint(float dtime) {
  if (ShowHintStep == 0) return;
  float& left = round.ShowHintTime;
  // A time already out (it can land on exactly 0) ends the hint too.
  const bool running = left > 0;
  if (running) left -= dtime;
  if (!running || left < 0) {
    DestroyHintArrows();
    ShowHintStep = 0;
    return;
  }
  ShowHintStepTime -= dtime;
  const float speed = kBobSpeed * dtime;
  auto aim = [&](float dy) {
    for (int k = 0; k < 2; ++k) ShowHintNewPos[k] = ShowHintOrgPos[k] + core::Vec3(0, dy, 0);
  };
  auto move = [&] {
    MoveTowards(hintArrow0.get(), ShowHintNewPos[0], speed);
    MoveTowards(hintArrow1.get(), ShowHintNewPos[1], speed);
  };
  switch (ShowHintStep) {
    case 1:
      aim(0.04f);
      ShowHintStepTime = kBobStep;
      ShowHintStep = 2;
      break;
    case 2:
      move();
      if (ShowHintStepTime <= 0) {
        aim(-0.08f);
        ShowHintStepTime = kBobStep;
        ShowHintStep = 3;
      }
      break;
    case 3:
      move();
      if (ShowHintStepTime <= 0) {
        ShowHintStep = 1;
        ShowHintStepTime = kBobStep;
      }
      break;
    default:
      ShowHintStep = 0;
      break;
  }
}

void BoardComponent::SetHintLine() {
  if (board.BusyTime > 0) return;
  selectedPos0 = board.CellPosition(board.enPairHitX1, board.enPairHitY1, 0.02f);
  selectedPos1 = board.CellPosition(board.enPairHitX2, board.enPairHitY2, 0.02f);
  board.TrackPosCount = board.enPairTrackPosCount;
  board.TrackPos0 = {board.enPairTrackPos0.x, 0.02f, board.enPairTrackPos0.z};
  board.TrackPos1 = {board.enPairTrackPos1.x, 0.02f, board.enPairTrackPos1.z};
  auto text = [](core::Vec3 v) { return core::VecText(v.x, v.y, v.z); };
  core::Log("SetHintLine " + text(selectedPos0) + " " + text(selectedPos1) + " " + text(board.TrackPos0) + " " +
            text(board.TrackPos1) + " " + std::to_string(board.TrackPosCount));
  DrawMound(0);
}

void BoardComponent::SetReshuffle(int) {
  if (board.BusyTime > 0) return;
  HideSelectionMark0(0);
  HideSelectionMark1(0);
  selectedCount = 0;
  board.BusyTime = 1.9f;
  if (MoundAllTime > 0) MoundAllTime = 0.01f;
  pendingClip = AudioReshuffle;
  // The hint time keeps running; only the arrows go.
  DestroyHintArrows();
}

}  // namespace board_view
