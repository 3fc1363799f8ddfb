// The board's resources: the tile template, ground, obstacle, markers, path piece, effects, faces and clips.
//
// Sizes follow the board's spacing (0.285 x 0.345 per cell); tiles lie flat with
// their faces up (+y). Upright pictures (mushroom, hint, heaps) face the camera.
#include <memory>
#include <string>

#include "board_view/board_component.h"
#include "content/art/art.h"
#include "content/scenes/board_art.h"
#include "content/scenes/parts.h"
#include "engine/runtime/physics.h"
#include "engine/runtime/render.h"

namespace content {
namespace {

using board_view::BoardComponent;
using core::Vec2;
using core::Vec3;
using core::Vec4;

constexpr float kTileW = 0.27f;   // world x
constexpr float kTileD = 0.33f;   // world z
constexpr float kTileH = 0.16f;   // thickness
constexpr float kBaseH = 0.055f;  // honey-wood base under the cream block
constexpr float kCellW = 0.285f;
constexpr float kCellD = 0.345f;
// The tile mesh's flat top is its footprint less the bevel (6% a side); the
// face keeps to it so the bevel catches the light around the picture.
constexpr float kFaceW = kTileW * 0.9f;
constexpr float kFaceD = kTileD * 0.9f;
// Sprites write no depth: the ground is drawn after the tile faces so that it
// covers the face of a tile sunk below it; resting faces are kept by their blocks' depth.
constexpr int kFaceOrder = 1;
constexpr int kGroundOrder = kFaceOrder + 1;

std::shared_ptr<rt::Material> Mat(Vec4 color, std::shared_ptr<rt::Sprite> texture = nullptr) {
  auto m = std::make_shared<rt::Material>();
  m->color = color;
  m->texture = std::move(texture);
  return m;
}

void AddMesh(rt::Object& o, rt::MeshKind kind, Vec3 size, Vec3 offset, Vec4 color) {
  auto* r = o.AddComponent<rt::MeshRenderer>();
  r->mesh = kind;
  r->size = size;
  r->offset = offset;
  r->sharedMaterials = {Mat(color)};
}

rt::SpriteRenderer* AddSprite(rt::Object& o, std::shared_ptr<rt::Sprite> s, Vec2 size, int order,
                              const char* layer = "Default") {
  auto* r = o.AddComponent<rt::SpriteRenderer>();
  r->sprite = std::move(s);
  r->size = size;
  r->sortingOrder = order;
  r->sortingLayer = layer;
  return r;
}

// A child of a prefab whose root the board creates turned by `rootEuler`: it
// faces the camera and puts its picture's point `anchorV` (0 top, 1 bottom of a
// picture `height` high) at `worldOffset` from the root.
rt::Object* Upright(rt::Runtime& rt, rt::Object& root, const char* name, Vec3 rootEuler, float height, float anchorV,
                    Vec3 worldOffset, float lean = 0) {
  rt::Object* o = rt.CreateObject(name, &root);
  const core::Quat local = FacingView(rootEuler, lean);
  const core::Quat rootQ = core::EulerToQuat(rootEuler);
  const Vec3 anchorUp = (rootQ * local) * Vec3(0, (0.5f - anchorV) * height, 0);
  o->SetLocalPosition(glm::inverse(rootQ) * (worldOffset - anchorUp));
  o->SetLocalRotation(local);
  return o;
}

// One face of the tile: a "Card" lying in the side's plane, with the collider taps hit.
void AddFace(rt::Runtime& rt, rt::Object& side, float height, float tiltX, Vec3 colliderSize, Vec3 colliderCenter) {
  rt::Object* card = rt.CreateObject("Card", &side);
  card->SetLocalPosition({0, height, 0});
  card->SetLocalEulerAngles({tiltX, 0, 0});
  AddSprite(*card, nullptr, {kFaceW, kFaceD}, kFaceOrder);
  auto* box = card->AddComponent<rt::BoxCollider>();
  box->size = colliderSize;
  box->center = colliderCenter;
}

void BuildTile(rt::Runtime& rt, rt::Object& root) {
  const art::TileColors colors = art::TileBody();
  rt::Object* top = rt.CreateObject("Cards", &root);
  // The top face's box reaches down through the body, so a tap on a side counts too.
  AddFace(rt, *top, kTileH + 0.001f, 90, {kTileW, kTileD, kTileH}, {0, 0, kTileH / 2});
  // A cream block on a honey base; the two layers make the edge read as thickness. The
  // block is a little warmer than the face so its shaded sides do not turn grey.
  AddMesh(*rt.CreateObject("Cardm", top), rt::MeshKind::TileBody, {kTileW, kTileH - kBaseH, kTileD},
          {0, (kTileH + kBaseH) / 2, 0}, glm::mix(colors.face, colors.side, 0.2f));
  AddMesh(*rt.CreateObject("Base", top), rt::MeshKind::TileBody, {kTileW, kBaseH, kTileD}, {0, kBaseH / 2, 0},
          colors.side);
  rt::Object* bottom = rt.CreateObject("Cardd", &root);
  AddFace(rt, *bottom, -0.001f, -90, {kTileW, kTileD, 0.01f}, {0, 0, 0});
}

// The board stands the mushroom 0.15 up and 0.12 in front of its cell, leaned 15°.
void BuildMushroom(rt::Runtime& rt, rt::Object& root, const std::shared_ptr<rt::Sprite>& picture) {
  constexpr float kSize = 0.3f;
  rt::Object* cap = Upright(rt, root, "Cap", {15, 0, 0}, kSize, 112.0f / 128, {0, -0.15f, 0.12f});
  AddSprite(*cap, picture, {kSize, kSize}, kGroundOrder + 1);
}

// Shown 0.3 over and 0.1 behind the selected face, leaned 20°: the frame is laid back onto that face.
void BuildSelectionMarker(rt::Runtime& rt, rt::Object& root, const std::shared_ptr<rt::Sprite>& picture) {
  rt::Object* frame = rt.CreateObject("Frame", &root);
  const core::Quat lean = core::EulerToQuat({20, 0, 0});
  frame->SetLocalPosition(glm::inverse(lean) * Vec3(0, -0.3f + 0.012f, -0.1f));
  frame->SetLocalRotation(glm::inverse(lean) * core::EulerToQuat({90, 0, 0}));
  AddSprite(*frame, picture, {kTileW + 0.06f, kTileD + 0.06f}, 10, "Board");
}

// The board bobs the arrow 0.38 over the tile's foot, leaned 20°. A small arrow points into the upper
// part of its own tile's face, so it never hides the fruit of the tile behind; the tile glows under it.
void BuildHintArrow(rt::Runtime& rt, rt::Object& root, const std::shared_ptr<rt::Sprite>& picture,
                    const std::shared_ptr<rt::Sprite>& glow) {
  constexpr float kSize = 0.13f;
  rt::Object* arrow =
      Upright(rt, root, "Arrow", {20, 0, 0}, kSize, 114.0f / 128, {0, kTileH + 0.02f - 0.38f, 0});
  AddSprite(*arrow, picture, {kSize, kSize}, 10, "Effects");
  rt::Object* halo = rt.CreateObject("Glow", &root);
  const core::Quat lean = core::EulerToQuat({20, 0, 0});
  halo->SetLocalPosition(glm::inverse(lean) * Vec3(0, kTileH + 0.006f - 0.38f, 0));
  halo->SetLocalRotation(glm::inverse(lean) * core::EulerToQuat({90, 0, 0}));
  AddSprite(*halo, glow, {kTileW + 0.09f, kTileD + 0.09f}, 9, "Board");
}

// Path pieces lie at ground height, turned (−90, 180, 0); each shows one of the heap pictures in turn.
void BuildMound(rt::Runtime& rt, rt::Object& root, const std::shared_ptr<rt::Sprite>& picture) {
  constexpr float kSize = 0.15f;
  rt::Object* heap = Upright(rt, root, "Heap", {-90, 180, 0}, kSize, 50.0f / 64, {0, 0, 0});
  AddSprite(*heap, picture, {kSize, kSize}, kGroundOrder + 2);
}

// A burst of sparkles at the removed tile, and earth puffed up at its foot as the mole digs
// under it. (At the sink, 2 s on, the puff would often be cut: the next pair replaces the effect.)
void BuildRemovalEffect(rt::Runtime& rt, rt::Object& root, std::shared_ptr<rt::Sprite> burst,
                        std::shared_ptr<rt::Sprite> dust, uint32_t seed) {
  // Made inside the tile's block: lifted over its top, or the block would hide most of it.
  rt::Object* top = rt.CreateObject("Sparkle", &root);
  top->SetLocalPosition({0, 0.12f, 0});
  AddBurst(*top, {16, 0.06f, 0.6f, 1.0f, 0.8f, 2.0f, 0.2f, {1.0f, 0.9f, 0.45f, 1}, {1.0f, 0.62f, 0.15f, 0}},
           std::move(burst), seed);
  rt::Object* foot = rt.CreateObject("Dust", &root);
  foot->SetLocalPosition({0, -0.06f, -0.19f});  // in front of the block
  auto* d = AddBurst(*foot, {10, 0.12f, 0.6f, 0.45f, 0.9f, 0.6f, 0.15f, {0.93f, 0.8f, 0.62f, 0.85f}, {0.8f, 0.64f, 0.45f, 0}},
                     std::move(dust), seed + 1);
  d->age = -0.08f;  // just after the sparkles
}

std::shared_ptr<rt::Sprite> Picture(Vec2 worldSize, rt::Image (*draw)()) {
  return PictureSprite(worldSize, [draw](rt::TextRasterizer*) { return draw(); });
}

std::shared_ptr<rt::Sprite> FaceSprite(int picture) {
  return PictureSprite({kFaceW, kFaceD}, [picture](rt::TextRasterizer* text) { return art::FruitFace(picture, text); });
}

void RegisterPictures(rt::Runtime& rt) {
  for (int k = 0; k < static_cast<int>(BoardComponent::TabDefFruitSpritesName.size()); ++k)
    rt.RegisterSprite("Sprite/Fruit/Cells/" + std::string(BoardComponent::TabDefFruitSpritesName[k]), FaceSprite(k));
  // The theme tables are looked up but never worn: they name the same fruit, and
  // their materials tint the tile block by suit.
  const art::TileColors colors = art::TileBody();
  for (size_t k = 0; k < BoardComponent::TabDefMahjongSpritesName.size(); ++k) {
    const int p = static_cast<int>(k);
    rt.RegisterSprite("Sprite/Mahjong/Cells/" + std::string(BoardComponent::TabDefMahjongSpritesName[k]), FaceSprite(p));
    rt.RegisterSprite("Sprite/Xmas/Cells/" + std::string(BoardComponent::TabDefXmasSpritesName[k]), FaceSprite(p));
    const float suit = static_cast<float>(k / 9) / 3.0f;
    const Vec4 tint = glm::mix(colors.face, colors.side, 0.15f + 0.3f * suit);
    rt.RegisterMaterial("MjC/Materials/" + std::string(BoardComponent::TabDefMaterialsMahjongName[k]), Mat(tint));
  }
}

void RegisterClips(rt::Runtime& rt) {
  using sound::ClipId;
  const struct {
    const char* path;
    ClipId id;
  } clips[] = {
      {"Audio/Paired", ClipId::Pair},       {"Audio/Dick", ClipId::Select},
      {"Audio/Reshuffle", ClipId::Reshuffle}, {"Audio/Final", ClipId::Cleared},
      {"Audio/GameOver", ClipId::GameOver}, {"Audio/Good", ClipId::Praise},
      {"Audio/Start", ClipId::Start},       {"Audio/ShakeDown", ClipId::Sink},
      {"Audio/GroundhogUp", ClipId::MoleUp}, {"Audio/GroundhogDown", ClipId::MoleDown},
      {"Audio/NoPair", ClipId::NoPair},
  };
  for (const auto& c : clips) rt.RegisterClip(c.path, SynthClip(c.id));
}

}  // namespace

void RegisterBoardResources(rt::Runtime& rt) {
  rt.RegisterPrefab("BaseBox/BaseBoxFruitA", BuildTile);
  auto grass = Picture({kCellW, kCellD}, art::GrassPatch);
  rt.RegisterPrefab("General/GroundGress", [grass](rt::Runtime&, rt::Object& root) {
    AddSprite(root, grass, {kCellW + 0.004f, kCellD + 0.004f}, kGroundOrder);
  });
  auto bed = Picture({kCellW, kCellD}, [] { return art::GroundFrame(); });
  rt.RegisterPrefab("General/GroundFrame", [bed](rt::Runtime&, rt::Object& root) {
    AddSprite(root, bed, {kCellW, kCellD}, kGroundOrder);
  });
  auto mushroom = Picture({0.3f, 0.3f}, art::Mushroom);
  rt.RegisterPrefab("General/Mushroom", [mushroom](rt::Runtime& r, rt::Object& root) { BuildMushroom(r, root, mushroom); });
  auto frame = Picture({kTileW, kTileD}, [] { return art::SelArrow(); });
  rt.RegisterPrefab("General/SelArrow",
                    [frame](rt::Runtime& r, rt::Object& root) { BuildSelectionMarker(r, root, frame); });
  auto cursor = Picture({kTileW, kTileD}, art::KeyCursor);
  rt.RegisterPrefab("General/KeyCursor",
                    [cursor](rt::Runtime& r, rt::Object& root) { BuildSelectionMarker(r, root, cursor); });
  auto arrow = Picture({0.13f, 0.13f}, art::HintArrow);
  auto glow = Picture({kTileW + 0.09f, kTileD + 0.09f}, art::HintGlow);
  rt.RegisterPrefab("General/HintArrow",
                    [arrow, glow](rt::Runtime& r, rt::Object& root) { BuildHintArrow(r, root, arrow, glow); });
  // One sprite per heap variant, shared by every piece; pieces take them in turn.
  auto heaps = std::make_shared<std::vector<std::shared_ptr<rt::Sprite>>>();
  for (int v = 0; v < 4; ++v)
    heaps->push_back(PictureSprite({0.15f, 0.15f}, [v](rt::TextRasterizer*) { return art::Mound(v); }));
  auto laid = std::make_shared<int>(0);
  rt.RegisterPrefab("General/Mound", [heaps, laid](rt::Runtime& r, rt::Object& root) {
    BuildMound(r, root, (*heaps)[static_cast<size_t>((*laid)++ % 4)]);
  });
  auto burst = Picture({0.1f, 0.1f}, art::SelectBurst);
  auto dust = Picture({0.1f, 0.1f}, art::Dust);
  auto bursts = std::make_shared<uint32_t>(1);
  rt.RegisterPrefab("MyParticles/My_ZTSelected", [burst, dust, bursts](rt::Runtime& r, rt::Object& root) {
    BuildRemovalEffect(r, root, burst, dust, (*bursts)++ * 7);
  });
  RegisterPictures(rt);
  RegisterOpeningPictures(rt);
  RegisterClips(rt);
}

}  // namespace content
