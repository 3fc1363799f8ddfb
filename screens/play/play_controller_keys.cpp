// Play controller: keys, the window's focus, the pause sheet, undo and the disabled look of buttons.
#include <algorithm>

#include "board/board_state.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"
#include "game/state.h"
#include "screens/play/play_controller.h"

namespace play {

namespace {
// A button that cannot act now still takes its tap (and does nothing), but reads as off.
void ShowDisabled(const rt::ObjectRef& o, bool off) {
  rt::Object* b = o.get();
  if (!b) return;
  const core::Vec4 tint = off ? core::Vec4(0.62f, 0.62f, 0.62f, 0.55f) : core::Vec4(1);
  if (auto* img = b->GetComponent<rt::UIImage>()) img->color = tint;
  for (const auto& ch : b->children())
    if (auto* img = ch->GetComponent<rt::UIImage>()) img->color = tint;
}

bool Shown(const rt::ObjectRef& o) { return o && o->activeInHierarchy(); }
}  // namespace

void PlayController::TakeKeys() {
  rt::Runtime& r = runtime();
  const rt::InputState& in = r.input();
  auto& round = r.State<game::Round>();
  // Losing the focus pauses once, also when the window was minimised and is back before a frame
  // ran; a loss in the opening waits for the clock, unless the focus is back by then.
  if (in.focusLost || (!in.focused && wasFocused_)) pausePending_ = true;
  else if (in.focused && !CanPause()) pausePending_ = false;
  wasFocused_ = in.focused;
  if (pausePending_ && CanPause()) {
    pausePending_ = false;
    Pause();
  }
  if (r.covered()) return;  // the promotion on top has the keys

  const bool pauseKey = in.KeyDown("P") || in.KeyDown("Pause");
  if (in.KeyDown("N", true) || in.KeyDown("F5")) {
    OnButtonAgain();
    return;
  }
  if (round.Paused) {
    if (pauseKey || in.escapeDown) OnButtonResume();
    else if (in.KeyDown("Z", true)) OnButtonUndo();
    return;
  }
  if (Shown(FinalPanel) || Shown(GameOverPanel)) {
    if (in.escapeDown) OnButtonHome();
    return;
  }
  if (!CanPause()) return;
  if (pauseKey || in.escapeDown) {
    Pause();
    return;
  }
  if (in.KeyDown("Z", true)) OnButtonUndo();
  if (in.KeyDown("H")) OnHint();
  if (in.KeyDown("Left")) MoveCursor(-1, 0);
  if (in.KeyDown("Right")) MoveCursor(1, 0);
  if (in.KeyDown("Up")) MoveCursor(0, 1);
  if (in.KeyDown("Down")) MoveCursor(0, -1);
  if (in.pointerMoved) round.CursorX = round.CursorY = -1;  // the mouse is the pointer again
  if ((in.KeyDown("Return") || in.KeyDown("Space")) && round.CursorShown() && CubeManager)
    CubeManager->SendMessage("TapCursor", 0);
}

void PlayController::MoveCursor(int dx, int dy) {
  auto& round = runtime().State<game::Round>();
  const board::Board& b = runtime().State<board::BoardState>().Board;
  if (b.maxX < 2 || b.maxY < 2) return;
  // The first key shows the cursor where it was last, or mid-board; every cell of the layout is a stop.
  if (!round.CursorShown()) {
    round.CursorX = lastCursorX_ > 0 ? lastCursorX_ : b.maxX / 2;
    round.CursorY = lastCursorY_ > 0 ? lastCursorY_ : b.maxY / 2;
  } else {
    round.CursorX = std::clamp(round.CursorX + dx, 1, b.maxX - 1);
    round.CursorY = std::clamp(round.CursorY + dy, 1, b.maxY - 1);
  }
  lastCursorX_ = round.CursorX;
  lastCursorY_ = round.CursorY;
}

void PlayController::Pause() {
  auto& round = runtime().State<game::Round>();
  if (round.Paused || !CanPause()) return;
  round.Paused = true;
  if (PauseSheet) PauseSheet->SetActive(true);
  runtime().SetSoundsHeld(true);
  core::Log("Paused");
}

void PlayController::OnButtonResume() {
  auto& round = runtime().State<game::Round>();
  if (!round.Paused) return;
  round.Paused = false;
  if (PauseSheet) PauseSheet->SetActive(false);
  runtime().SetSoundsHeld(false);
  core::Log("Resumed");
}

void PlayController::OnButtonUndo() {
  if (!StartRunFlag || GameOverType != 0) return;  // a cleared or lost board stays as it ended
  if (CubeManager) CubeManager->SendMessage("Undo", 0);
}

void PlayController::UpdateButtonLooks() {
  const auto& choice = runtime().State<game::Choice>();
  const auto& round = runtime().State<game::Round>();
  ShowDisabled(ButtonHint, choice.HintCount < 1);
  ShowDisabled(ButtonReshuffle, choice.ReshuffleCount < 1);
  ShowDisabled(ButtonUndo, round.UndoSteps < 1);
}

}  // namespace play
