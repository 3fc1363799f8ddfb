// The board's answers beyond pairing: undo of removed pairs, the shake of a refused pair, the keyboard cursor.
#include <cmath>

#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {
namespace {
constexpr float kShakeSeconds = 0.32f;
constexpr float kShakeWidth = 0.04f;  // world units, a seventh of a tile
constexpr float kShakeHz = 11.0f;

// The tappable face of a tile object: tile / "Cards" / "Card".
rt::Object* FaceOf(rt::Object* tile) {
  rt::Object* side = tile ? tile->FindChild("Cards") : nullptr;
  return side ? side->FindChild("Card") : nullptr;
}

bool IsLiveTile(const rt::Object* o) { return o && !o->destroyPending() && !o->name().empty() && o->name()[0] == 'M'; }
}  // namespace

void BoardComponent::MatchTilesToBoard() {
  const board::Board& b = board.Value();
  ForEachTileCell([&](int x, int y, int t) {
    rt::Object* obj = TileObject(t);
    const core::Vec3 pos = board.CellPosition(x, y);
    if (!IsLiveTile(obj)) {
      // Gone or sinking away: its removal lets go of it and a fresh tile stands in its place.
      for (int i = 0; i < AniObjMax; ++i)
        if (AniObjStatus[i] != 0 && obj && AniObjObject[i].get() == obj) {
          AniObjStatus[i] = 0;
          AniObjObject[i].reset();
        }
      if (obj && !obj->destroyPending()) runtime().Destroy(obj);
      tileObjects[t].reset();
      OnTileCreated(t, x, y, board.PictureOf(b.kinds[x][y]), pos);
    }
    OnTilePlaced(t, x, y, pos, true);
    board.childCubeObjNewPos[t] = board.childCubeObjOrgPos[t] = pos;
  });
}

void BoardComponent::Undo() {
  // Not before the board stands, and never on a board that has ended.
  if (undoSteps.empty() || round.FinalFlag != 0 || !round.ReadyRunFlag) return;
  const UndoStep step = undoSteps.back();
  undoSteps.pop_back();
  board.Value() = step.value;
  MatchTilesToBoard();
  // The hint's pair comes from counting this board, which gives the count it had.
  board.CountRemovablePairs();
  board.Value().pairCount = step.value.pairCount;
  board.StartCheckEnPairAmountTime = 0;  // the removal's recount is moot now
  round.CardAmount = step.value.tileCount;
  round.removablePairs = step.pairs;
  hintPlan = step.hintPlan;
  if (ShowHintStep != 0) {
    DestroyHintArrows();
    ShowHintStep = 0;
    round.ShowHintTime = 0;
  }
  HideSelectionMark1(0);
  selectedCount = 0;
  // The pair's first tile was selected when the pair was made; it is again.
  if (rt::Object* first = TileAt(step.selectedX, step.selectedY)) {
    TouchLocXR = TouchLocX0 = step.selectedX;
    TouchLocYR = TouchLocY0 = step.selectedY;
    firstSelectedName = first->name();
    selectedPos0 = first->position();
    rt::Object* face = FaceOf(first);
    ShowSelectionMark0(face ? face->position() : first->position());
    selectedCount = 1;
  } else {
    HideSelectionMark0(0);
  }
  round.UndoSteps = static_cast<int>(undoSteps.size());
  round.UndoUsed = true;
  pendingClip = AudioSelect;
  core::Log("Undo: a pair is back, " + std::to_string(undoSteps.size()) + " more to undo");
}

void BoardComponent::ShakeTiles(rt::Object* a, rt::Object* b) {
  UpdateShake(kShakeSeconds);  // a shake still going ends where it started
  shakeTiles = {rt::ObjectRef(a), rt::ObjectRef(b)};
  for (int k = 0; k < 2; ++k)
    if (rt::Object* o = shakeTiles[k].get()) shakeHome[k] = o->position();
  shakeTime = kShakeSeconds;
}

void BoardComponent::UpdateShake(float dt) {
  if (shakeTime <= 0) return;
  shakeTime -= dt;
  const float left = std::max(shakeTime, 0.0f);
  const float t = kShakeSeconds - left;
  // Side to side, dying away, the two tiles in opposite phase.
  const float off = kShakeWidth * (left / kShakeSeconds) * std::sin(t * kShakeHz * 2 * 3.14159265f);
  for (int k = 0; k < 2; ++k) {
    rt::Object* o = shakeTiles[k].get();
    // A tile taken away or put back meanwhile is no longer this shake's.
    if (IsLiveTile(o)) o->SetPosition(shakeHome[k] + core::Vec3(k == 0 ? off : -off, 0, 0));
  }
  if (shakeTime <= 0) shakeTiles = {};
}

void BoardComponent::TapCursor() {
  if (!round.CursorShown()) return;
  rt::Object* tile = TileAt(round.CursorX, round.CursorY);
  rt::Object* face = IsLiveTile(tile) ? FaceOf(tile) : nullptr;
  if (face) OnTileTapped(face);
}

void BoardComponent::UpdateCursor() {
  const bool shown = round.CursorShown() && RunStep == OpeningStep::Dealt;
  if (!shown) {
    if (cursorMarker) cursorMarker->SetActive(false);
    return;
  }
  if (!cursorMarker) {
    cursorMarker = Spawn("General/KeyCursor", {}, {20, 0, 0}, nullptr);
    if (!cursorMarker) return;
    cursorMarker->SetName("KeyCursor");
  }
  // Over the face of the tile there, or on the ground of a free cell.
  rt::Object* tile = TileAt(round.CursorX, round.CursorY);
  rt::Object* face = IsLiveTile(tile) ? FaceOf(tile) : nullptr;
  const core::Vec3 p = face ? face->position() : board.CellPosition(round.CursorX, round.CursorY);
  cursorMarker->SetPosition({p.x, p.y + 0.3f, p.z + 0.1f});
  cursorMarker->SetEulerAngles({20, 0, 0});
  cursorMarker->SetActive(true);
}

}  // namespace board_view
