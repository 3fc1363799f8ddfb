// Creating the board's objects: tiles with their faces, ground pieces, obstacles and the selection markers.
#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {

// Builds the board's scene objects and puts pictures on the tiles. CreateTiles finds the parent
// groups, then hands this component to CreateCubeGrid; the creation handlers place their objects
// under those groups through Spawn. Tiles are kept by slot in tileObjects, where TileObject and
// TileAt look them up. Spawn holds the rotation in the shared quatAng only while instantiating,
// then resets it to identity.
rt::Object* BoardComponent::Spawn(const std::string& path, core::Vec3 pos, core::Vec3 euler, rt::Object* parent) {
  quatAng = core::EulerToQuat(euler);
  rt::Object* o = runtime().Instantiate(path, pos, quatAng, parent);
  quatAng = core::kIdentity;
  return o;
}

rt::Object* BoardComponent::TileObject(int t) const {
  return board::BoardModel::HasTileSlot(t) ? tileObjects[t].get() : nullptr;
}

// A grid cell stores a tile slot number, not an object. IsInGrid must pass before the array is
// indexed; a number that is no valid slot then gives null through TileObject.
rt::Object* BoardComponent::TileAt(int x, int y) const {
  if (!board::BoardModel::IsInGrid(x, y)) return nullptr;
  return TileObject(board.State().Board.tiles[x][y]);
}

void BoardComponent::CreateTiles(int, int) {
  // Both groups are looked up before the grid is built because the creation handlers use them as
  // parents.
  MastGroup = runtime().Find("MastGroup");
  FrameGroup = runtime().Find("FrameGroup");
  if (!MastGroup || !FrameGroup) core::Log("CreateCube: MastGroup or FrameGroup missing, objects go to the scene root");
  board.CreateCubeGrid(*this);
}

void BoardComponent::OnGroundCreated(int x, int y, int code) {
  const char* piece = code == board::kDefTile ? "General/GroundFrame" : "General/GroundGress";
  Spawn(piece, board.CellPosition(x, y, -0.03f), {90, 0, 0}, FrameGroup.get());
}

void BoardComponent::OnObstacleCreated(int x, int y) {
  const core::Vec3 pos = board.CellPosition(x, y, 0.15f) - core::Vec3(0, 0, 0.12f);
  Spawn("General/Mushroom", pos, {15, 0, 0}, FrameGroup.get());
}

// MatchTilesToBoard also calls this during an undo, to put a fresh tile in a single slot.
void BoardComponent::OnTileCreated(int i, int x, int y, int picture, core::Vec3 pos) {
  if (!board::BoardModel::HasTileSlot(i)) return;
  rt::Object* tile = Spawn("BaseBox/BaseBoxFruitA", pos, {0, 0, 0}, MastGroup.get());
  if (!tile) return;
  tileObjects[i] = tile;
  tile->SetLocalScale(core::Vec3(board.MasterScale));
  ChangeSprite(tile, picture);
  // OnTileTapped relies on this name: it must begin with M and carry the cell that ReadTappedCell
  // parses back.
  tile->SetName(board::BoardModel::TileName(i, x, y));
}

void BoardComponent::CreateSelectionMarks() {
  const float x0 = board.ColumnX(0);
  // These positions are provisional, since ShowMarker moves a marker before activating it.
  selectionMark0 = Spawn("General/SelArrow", {x0, 0.17f, board.RowZ(0)}, {0, 0, 0}, nullptr);
  selectionMark1 = Spawn("General/SelArrow", {x0, -board.MasterStepZ, board.RowZ(1)}, {0, 0, 0}, nullptr);
  if (selectionMark0) {
    selectionMark0->SetName("MJMask0");
    selectionMark0->SetActive(false);
  }
  if (selectionMark1) {
    selectionMark1->SetName("MJMask1");
    selectionMark1->SetActive(false);
  }
}

// Accepts indexes 0 to 39: 11 loads Sprite/Fruit/Cells/c_40, while -1 or 40 is logged and leaves
// the tile unchanged.
void BoardComponent::ChangeSprite(rt::Object* obj, int rei) {
  if (!obj || rei < 0 || rei >= static_cast<int>(TabDefFruitSpritesName.size())) {
    core::Log("ChangeSprite: no tile or no picture " + std::to_string(rei));
    return;
  }
  // The theme's picture is looked up but the fruit face is what the tiles wear.
  if (rei < static_cast<int>(TabDefMahjongSpritesName.size())) {
    // Reached for indexes 0 to 33 only; 34 to 39 have just a fruit face.
    const std::string theme = board.SelStyle == 0
                                  ? "Sprite/Mahjong/Cells/" + std::string(TabDefMahjongSpritesName[rei])
                                  : "Sprite/Xmas/Cells/" + std::string(TabDefXmasSpritesName[rei]);
    runtime().LoadSprite(theme);
  }
  auto sprite = runtime().LoadSprite("Sprite/Fruit/Cells/" + std::string(TabDefFruitSpritesName[rei]));
  for (const char* side : {"Cards", "Cardd"})
    for (const auto& s : obj->children()) {
      if (s->name() != side) continue;
      for (const auto& card : s->children())
        if (card->name() == "Card")
          if (auto* r = card->GetComponent<rt::SpriteRenderer>()) r->sprite = sprite;
    }
}

void BoardComponent::ChangeMaterial(rt::Object* obj, int rem) {
  if (!obj || rem < 0 || rem >= static_cast<int>(TabDefMaterialsMahjongName.size())) {
    core::Log("ChangeMaterial: no tile or no material " + std::to_string(rem));
    return;
  }
  auto mat = runtime().LoadMaterial("MjC/Materials/" + std::string(TabDefMaterialsMahjongName[rem]));
  for (const auto& s : obj->children()) {
    if (s->name() != "Cards") continue;
    for (const auto& m : s->children()) {
      if (m->name() != "Cardm") continue;
      auto* r = m->GetComponent<rt::MeshRenderer>();
      if (!r) continue;
      // Edits a copy and assigns it back below, so materials after the first slot are kept.
      auto mats = r->sharedMaterials;
      if (mats.empty()) {
        mats.push_back(mat);
      } else {
        mats[0] = mat;
      }
      r->sharedMaterials = mats;
    }
  }
}

}  // namespace board_view
