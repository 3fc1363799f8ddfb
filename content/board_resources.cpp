// The board's resources: the tile template, ground, obstacle, markers, path piece, effect, faces and clips.
//
// The pictures are simple drawn stand-ins; sizes follow the board's spacing
// (0.285 x 0.345 per cell), tiles lie flat with their faces up (+y).
#include <algorithm>
#include <cmath>
#include <string>

#include "board_view/make_cube.h"
#include "content/parts.h"
#include "content/placeholder.h"
#include "platform/runtime/physics.h"
#include "platform/runtime/render.h"

namespace content {
namespace {

using board_view::MakeCube;
using core::Vec3;
using core::Vec4;

// Each tile is 0.015 smaller than its cell in both directions, which leaves a narrow gap between
// neighbours.
constexpr float kTileW = 0.27f;   // world x
constexpr float kTileD = 0.33f;   // world z
constexpr float kTileH = 0.16f;   // thickness
constexpr float kCellW = 0.285f;
constexpr float kCellD = 0.345f;

// The hue wraps at 1 and must not be negative; its sixth of the circle picks which channels get
// the chroma c and the middle value x, then v - c lifts all three. For (0.1, 0.75, 0.85), c =
// 0.6375 and x = 0.3825, which gives (0.85, 0.595, 0.2125).
Vec4 Hsv(float h, float s, float v) {
  const float c = v * s, hp = std::fmod(h, 1.0f) * 6.0f, x = c * (1 - std::fabs(std::fmod(hp, 2.0f) - 1));
  Vec3 rgb = hp < 1 ? Vec3(c, x, 0) : hp < 2 ? Vec3(x, c, 0) : hp < 3 ? Vec3(0, c, x)
           : hp < 4 ? Vec3(0, x, c) : hp < 5 ? Vec3(x, 0, c) : Vec3(c, 0, x);
  rgb += Vec3(v - c);
  return {rgb, 1};
}

// A picture drawn from a per-pixel rule on normalised coordinates (u, v in 0..1, v down).
template <class F>
std::shared_ptr<rt::Sprite> DrawnSprite(int w, int h, float worldW, float worldH, F pixel) {
  auto s = std::make_shared<rt::Sprite>();
  s->worldSize = {worldW, worldH};
  // The pixels are worked out only when `make` is called, so the size and the rule are captured by
  // value; references would dangle once this function returns.
  s->make = [w, h, pixel](rt::TextRasterizer*) {
    rt::Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Sampling at pixel centres keeps u and v strictly between 0 and 1 and makes symmetrical
        // shapes come out symmetrical.
        const Vec4 c = pixel((x + 0.5f) / w, (y + 0.5f) / h);
        uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
        // Clamping comes before the cast, because converting an out-of-range float to a byte is
        // undefined. The cast cuts the fraction off, so 0.5 becomes 127.
        for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::clamp(c[k], 0.0f, 1.0f) * 255);
      }
    return img;
  };
  return s;
}

// Face k: one of ten colours in one of four shapes on an ivory ground.
std::shared_ptr<rt::Sprite> FaceSprite(int k) {
  // Four faces in a row share a colour and differ by shape: k = 7 has hue 0.1 and shape 3, the
  // triangle. From k = 40 the hue wraps to 0 and the faces repeat, so no more than 40 can be told
  // apart.
  const Vec4 ink = Hsv((k / 4) / 10.0f, 0.75f, 0.85f);
  const int shape = k % 4;
  return DrawnSprite(64, 80, kTileW - 0.02f, kTileD - 0.02f, [ink, shape](float u, float v) {
    const float dx = u - 0.5f, dy = v - 0.5f;
    bool in = false;
    switch (shape) {
      case 0: in = dx * dx + dy * dy < 0.09f; break;
      case 1: in = std::fabs(dx) < 0.27f && std::fabs(dy) < 0.22f; break;
      case 2: in = std::fabs(dx) + std::fabs(dy) < 0.34f; break;
      // The triangle's half width grows with the distance from its tip at dy = -0.25, reaching
      // about 0.33 at the base.
      default: in = dy > -0.25f && dy < 0.22f && std::fabs(dx) < (dy + 0.25f) * 0.7f; break;
    }
    return in ? ink : Vec4(0.98f, 0.95f, 0.87f, 1);
  });
}

// A cell-sized ground piece; `border` draws a frame of the second colour.
std::shared_ptr<rt::Sprite> GroundSprite(Vec4 fill, Vec4 border, float edge) {
  return DrawnSprite(32, 40, kCellW, kCellD, [=](float u, float v) {
    // `edge` is a share of each side, not a pixel count: 0.04 on a 32 x 40 picture colours one
    // column at the left and right but two rows at the top and bottom.
    const bool rim = u < edge || u > 1 - edge || v < edge || v > 1 - edge;
    return rim ? border : fill;
  });
}

// Points down the screen: drawn upright, the tip at the bottom.
std::shared_ptr<rt::Sprite> ArrowSprite(Vec4 color, float size) {
  return DrawnSprite(32, 32, size, size, [color](float u, float v) {
    // The head is almost the full width at v = 0.45, with a half width of 0.495, and narrows to a
    // point at v = 1.
    const bool head = v > 0.45f && std::fabs(u - 0.5f) < (1.0f - v) * 0.9f;
    const bool shaft = v <= 0.45f && v > 0.05f && std::fabs(u - 0.5f) < 0.14f;
    return head || shaft ? color : Vec4(0, 0, 0, 0);
  });
}

// Every call makes a new material, so recolouring one object through its material leaves the
// others alone.
std::shared_ptr<rt::Material> Mat(Vec4 color) {
  auto m = std::make_shared<rt::Material>();
  m->color = color;
  return m;
}

rt::MeshRenderer* AddMesh(rt::Object& o, rt::MeshKind kind, Vec3 size, Vec3 offset, Vec4 color) {
  auto* r = o.AddComponent<rt::MeshRenderer>();
  r->mesh = kind;
  r->size = size;
  r->offset = offset;
  r->sharedMaterials = {Mat(color)};
  return r;
}

rt::SpriteRenderer* AddSprite(rt::Object& o, std::shared_ptr<rt::Sprite> s, int order = 0) {
  auto* r = o.AddComponent<rt::SpriteRenderer>();
  r->sprite = std::move(s);
  r->sortingOrder = order;
  return r;
}

// One face of the tile: a "Card" lying in the side's plane, with the collider taps hit.
void AddFace(rt::Runtime& rt, rt::Object& side, float height, float tiltX, Vec3 colliderSize, Vec3 colliderCenter) {
  rt::Object* card = rt.CreateObject("Card", &side);
  card->SetLocalPosition({0, height, 0});
  card->SetLocalEulerAngles({tiltX, 0, 0});
  // The card starts without a picture, but its size is already fixed and matches the world size
  // FaceSprite uses.
  auto* r = AddSprite(*card, nullptr, 1);
  r->size = {kTileW - 0.02f, kTileD - 0.02f};
  auto* box = card->AddComponent<rt::BoxCollider>();
  // The box is given in the card's tilted axes: x is the tile's width, y its depth and z its
  // thickness. Swapping y and z as for an upright object would make the box stand on edge.
  box->size = colliderSize;
  box->center = colliderCenter;
}

void BuildTile(rt::Runtime& rt, rt::Object& root) {
  rt::Object* top = rt.CreateObject("Cards", &root);
  // The top face's box reaches down through the body, so a tap on a side counts too.
  AddFace(rt, *top, kTileH + 0.001f, 90, {kTileW, kTileD, kTileH}, {0, 0, kTileH / 2});
  // The body hangs under "Cards" rather than the root, so moving or hiding that side takes the
  // body along, while "Cardd" stays separate.
  rt::Object* body = rt.CreateObject("Cardm", top);
  AddMesh(*body, rt::MeshKind::TileBody, {kTileW, kTileH, kTileD}, {0, kTileH / 2, 0}, {0.96f, 0.92f, 0.80f, 1});
  rt::Object* bottom = rt.CreateObject("Cardd", &root);
  // Both faces sit 0.001 outside the body so that they don't flicker against its surfaces. This
  // one turns the other way to face down, and its box is only a thin plate.
  AddFace(rt, *bottom, -0.001f, -90, {kTileW, kTileD, 0.01f}, {0, 0, 0});
}

void BuildMushroom(rt::Runtime& rt, rt::Object& root) {
  AddMesh(*rt.CreateObject("Stem", &root), rt::MeshKind::Cylinder, {0.07f, 0.15f, 0.07f}, {0, -0.075f, 0},
          {0.95f, 0.90f, 0.78f, 1});
  // The cap overlaps the upper end of the stem, so no gap shows where they meet.
  AddMesh(*rt.CreateObject("Cap", &root), rt::MeshKind::Sphere, {0.24f, 0.13f, 0.24f}, {0, 0.01f, 0},
          {0.85f, 0.18f, 0.15f, 1});
}

void BuildEffect(rt::Runtime&, rt::Object& root) {
  auto* p = root.AddComponent<rt::ParticleSystem>();
  p->startLifetime = 0.5f;
  p->duration = 0.1f;
  p->count = 20;
  p->speed = 0.8f;
  p->size = 0.04f;
  p->gravity = -1.0f;
  p->colorStart = {1.0f, 0.85f, 0.3f, 1};
  // The end colour has alpha 0, so the particles fade out instead of vanishing at once.
  p->colorEnd = {1.0f, 0.6f, 0.2f, 0};
  p->sortingOrder = 5;
}

void RegisterPictures(rt::Runtime& rt) {
  // The position in the name table decides the face, so reordering the table changes which picture
  // a name gets.
  for (int k = 0; k < static_cast<int>(MakeCube::TabDefFruitSpritesName.size()); ++k)
    rt.RegisterSprite("Sprite/Fruit/Cells/" + std::string(MakeCube::TabDefFruitSpritesName[k]), FaceSprite(k));
  // The theme faces are looked up but never worn; flat stand-ins do.
  for (size_t k = 0; k < MakeCube::TabDefMahjongSpritesName.size(); ++k) {
    const Vec4 c = Hsv(k / 34.0f, 0.3f, 0.95f);
    rt.RegisterSprite("Sprite/Mahjong/Cells/" + std::string(MakeCube::TabDefMahjongSpritesName[k]),
                      FlatSprite(c, 8, 8, kTileW, kTileD));
    // The loop runs over the Mahjong names but also indexes the Xmas and material tables with k,
    // so both need at least as many entries.
    rt.RegisterSprite("Sprite/Xmas/Cells/" + std::string(MakeCube::TabDefXmasSpritesName[k]),
                      FlatSprite(c, 8, 8, kTileW, kTileD));
    rt.RegisterMaterial("MjC/Materials/" + std::string(MakeCube::TabDefMaterialsMahjongName[k]), Mat(c));
  }
}

void RegisterClips(rt::Runtime& rt) {
  const struct {
    const char* path;
    float hz, seconds;
  } clips[] = {
      {"Audio/Paired", 880, 0.25f},     {"Audio/Dick", 1320, 0.08f},       {"Audio/Reshuffle", 520, 0.4f},
      {"Audio/Final", 660, 1.2f},       {"Audio/GameOver", 220, 1.2f},     {"Audio/Good", 990, 0.3f},
      {"Audio/Start", 740, 0.5f},       {"Audio/ShakeDown", 180, 0.35f},   {"Audio/GroundhogUp", 400, 0.4f},
      {"Audio/GroundhogDown", 300, 0.4f},
  };
  // BuildMainGameBoard loads these clips by the same paths, so a path renamed here must change
  // there too.
  for (const auto& c : clips) rt.RegisterClip(c.path, BeepClip(c.hz, c.seconds));
}

}  // namespace

void RegisterBoardResources(rt::Runtime& rt) {
  rt.RegisterPrefab("BaseBox/BaseBoxFruitA", BuildTile);
  rt.RegisterPrefab("General/GroundGress", [](rt::Runtime&, rt::Object& root) {
    // Sorting orders stack the flat pieces: grass at -2, frame at -1, tile faces at 1, the effect
    // at 5 and arrows at 10. A new piece needs a value that fits between them.
    AddSprite(root, GroundSprite({0.42f, 0.68f, 0.30f, 1}, {0.36f, 0.60f, 0.26f, 1}, 0.04f), -2);
  });
  rt.RegisterPrefab("General/GroundFrame", [](rt::Runtime&, rt::Object& root) {
    AddSprite(root, GroundSprite({0.55f, 0.42f, 0.26f, 1}, {0.40f, 0.62f, 0.28f, 1}, 0.06f), -1);
  });
  rt.RegisterPrefab("General/Mushroom", BuildMushroom);
  rt.RegisterPrefab("General/SelArrow", [](rt::Runtime&, rt::Object& root) {
    AddSprite(root, ArrowSprite({0.2f, 0.6f, 1.0f, 1}, 0.16f), 10);
  });
  rt.RegisterPrefab("General/HintArrow", [](rt::Runtime&, rt::Object& root) {
    AddSprite(root, ArrowSprite({1.0f, 0.75f, 0.1f, 1}, 0.2f), 10);
  });
  rt.RegisterPrefab("General/Mound", [](rt::Runtime&, rt::Object& root) {
    AddMesh(root, rt::MeshKind::Sphere, {0.05f, 0.05f, 0.02f}, {0, 0, 0}, {0.45f, 0.30f, 0.15f, 1});
  });
  rt.RegisterPrefab("MyParticles/My_ZTSelected", BuildEffect);
  RegisterPictures(rt);
  RegisterClips(rt);
}

}  // namespace content
