// The tap on a tile face: selection, the pairing test and the removal of a joined pair.
#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {
namespace {

// Floats above and in front of the face so it reads over the tile.
void ShowMarker(rt::Object* marker, core::Vec3 p) {
  if (!marker) return;
  marker->SetPosition({p.x, p.y + 0.3f, p.z + 0.1f});
  marker->SetEulerAngles({20, 0, 0});
  marker->SetActive(true);
}

// The effect ends by itself; it is only cleared when the next pair replaces it.
void Burst(rt::Runtime& rt, rt::ObjectRef& slot, core::Vec3 p, float lift) {
  if (slot) rt.Destroy(slot.get());
  slot = rt.Instantiate("MyParticles/My_ZTSelected", {p.x, p.y + lift, p.z}, core::kIdentity);
}

}  // namespace

bool BoardComponent::ReadTappedCell(const std::string& str) {
  int x = 0, y = 0;
  if (!board::BoardModel::ParseTileName(str, x, y)) return false;
  TouchLocXR = x;
  TouchLocYR = y;
  return true;
}

void BoardComponent::OnTileTapped(rt::Object* obj) {
  if (board.BusyTime > 0) return;
  auto& g = board.State();
  // A tap cuts a shown hint short even when it is refused below.
  if (round.ShowHintTime > 0.1f) round.ShowHintTime = 0.05f;

  rt::Object* face = obj;
  rt::Object* side = face ? face->parent() : nullptr;
  rt::Object* tile = side ? side->parent() : nullptr;
  if (!tile) return;
  const std::string name = tile->name();
  if (name.empty() || name[0] != 'M') return;  // removed tiles are named "D..."
  core::Log("SeledObject " + name);
  const core::Vec3 facePos = face->position();
  const core::Vec3 tilePos = tile->position();

  if (!ReadTappedCell(name)) {
    core::Log("SeledObject: no cell in the name " + name + ", tap ignored");
    return;
  }
  const auto& mc = g.Board;
  if (TouchLocYR >= mc.maxY) return;  // rows above the board are not in play
  if (TouchLocXR < 1 || TouchLocXR >= mc.maxX || TouchLocYR < 1 || TileAt(TouchLocXR, TouchLocYR) == nullptr) {
    core::Log("SeledObject: " + name + " names no tile of the board, tap ignored");
    return;
  }

  rt::Object* refused = nullptr;  // the first tile of a pair that does not go
  if (selectedCount == 1) {
    if (name == firstSelectedName) return;
    TouchLocX1 = TouchLocXR;
    TouchLocY1 = TouchLocYR;
    const board::Cell first{TouchLocX0, TouchLocY0}, second{TouchLocX1, TouchLocY1};
    if (g.Board.SameKind(first, second)) {
      selectedPos1 = tilePos;
      selectedCount = 2;
      if (board.TracePath(first, second) >= 1) {
        RemovePair();
        return;
      }
    }
    refused = TileAt(first.x, first.y);
  }
  // Nothing selected, another kind or no path: the tapped tile becomes the selection.
  NewSelection(name, tilePos, facePos);
  if (refused) {
    ShakeTiles(refused, tile);
    pendingClip = AudioNoPair;
  }
}

void BoardComponent::NewSelection(const std::string& name, core::Vec3 tilePos, core::Vec3 facePos) {
  firstSelectedName = name;
  selectedPos0 = tilePos;
  TouchLocX0 = TouchLocXR;
  TouchLocY0 = TouchLocYR;
  pendingClip = AudioSelect;
  ShowSelectionMark0(facePos);
  HideSelectionMark1(0);
  selectedCount = 1;
}

void BoardComponent::RemovePair() {
  auto& g = board.State();
  DrawMound(0);
  pendingClip = AudioPaired;
  CreateExp(selectedPos0);
  CreateExp1(selectedPos1);
  rt::ObjectRef tile0 = TileAt(TouchLocX0, TouchLocY0);
  rt::ObjectRef tile1 = TileAt(TouchLocX1, TouchLocY1);
  CreateRemoveStatus(tile0.get(), 0);
  CreateRemoveStatus(tile1.get(), 1);
  HideSelectionMark0(0);
  HideSelectionMark1(0);
  for (const rt::ObjectRef& t : {tile0, tile1})
    if (t && !t->name().empty()) t->SetName("D" + t->name().substr(1));
  const board::Pair taken{{TouchLocX0, TouchLocY0}, {TouchLocX1, TouchLocY1}};
  undoSteps.push_back({g.Board, round.removablePairs, TouchLocX0, TouchLocY0, hintPlan});
  round.UndoSteps = static_cast<int>(undoSteps.size());
  const std::vector<board::Move> fell = g.Board.RemovePair(taken.a, taken.b);
  TakeFromHintPlan(taken);
  round.CardAmount = g.Board.tileCount;
  selectedCount = 0;
  board.BusyTime = 0.1f;
  // The pair count waits for the fallen tiles to land.
  const bool sliding = board.SlideFallen(fell, *this);
  if (g.Board.Status() != board::Outcome::Cleared) {
    board.StartCheckEnPairAmountTime = sliding ? board.MoveTime : 0.01f;
  } else {
    round.removablePairs = 0;
    round.FinalFlag = 1;
  }
}

void BoardComponent::ShowSelectionMark0(core::Vec3 pos, core::Vec3) { ShowMarker(selectionMark0.get(), pos); }
void BoardComponent::ShowSelectionMark1(core::Vec3 pos, core::Vec3) { ShowMarker(selectionMark1.get(), pos); }

void BoardComponent::HideSelectionMark0(int) {
  if (selectionMark0) selectionMark0->SetActive(false);
}

void BoardComponent::HideSelectionMark1(int) {
  if (selectionMark1) selectionMark1->SetActive(false);
}

void BoardComponent::CreateExp(core::Vec3 pos) { Burst(runtime(), selectEffect0, pos, 0.5f * board.MasterStepZ); }
void BoardComponent::CreateExp1(core::Vec3 pos) { Burst(runtime(), selectEffect1, pos, 0.5f * board.MasterStepZ); }

}  // namespace board_view
