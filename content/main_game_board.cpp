// The board's part of the play scene: "Board" with the opening, "Scripts" with MakeCube, and the object groups.
#include "board_view/make_cube.h"
#include "content/parts.h"
#include "platform/runtime/render.h"

namespace content {
namespace {

using core::Vec3;

// How high the groundhog stands over its burrow at clip time t: up at 1.2 s
// (with the board's "up" cue), down at 3.5 s (with the "down" cue).
float GroundhogRise(float t) {
  // The ramp is 0 up to a, 1 from b on and linear between, so b must be greater than a.
  const auto ramp = [](float a, float b, float t) { return t <= a ? 0.0f : t >= b ? 1.0f : (t - a) / (b - a); };
  // Subtracting the later ramp brings the value back down: 0.5 at 1.35 s, 1 from 1.5 to 3.5 s, 0.5
  // again at 3.65 s and 0 after 3.8 s.
  return ramp(1.2f, 1.5f, t) - ramp(3.5f, 3.8f, t);
}

rt::MeshRenderer* AddMesh(rt::Object& o, rt::MeshKind kind, Vec3 size, Vec3 offset, core::Vec4 color) {
  auto* r = o.AddComponent<rt::MeshRenderer>();
  r->mesh = kind;
  r->size = size;
  r->offset = offset;
  auto m = std::make_shared<rt::Material>();
  m->color = color;
  r->sharedMaterials = {m};
  return r;
}

// The clip finds the groundhog by the path "AnimGroup/Groundhog" from the board. If either name
// changes here alone, the lookup returns null and the groundhog just stays down, with no error.
void BuildOpening(rt::Runtime& rt, rt::Object& board) {
  rt::Object* group = rt.CreateObject("AnimGroup", &board);
  rt::Object* burrow = rt.CreateObject("Burrow", group);
  burrow->SetLocalPosition({0, 0, 0.3f});
  AddMesh(*burrow, rt::MeshKind::Cylinder, {0.6f, 0.05f, 0.45f}, {0, 0, 0}, {0.35f, 0.22f, 0.12f, 1});
  rt::Object* hog = rt.CreateObject("Groundhog", group);
  // This equals the clip's position at rise 0, so nothing jumps when the clip starts.
  hog->SetLocalPosition({0, -0.4f, 0.3f});
  AddMesh(*hog, rt::MeshKind::Sphere, {0.35f, 0.45f, 0.35f}, {0, 0.2f, 0}, {0.60f, 0.42f, 0.25f, 1});

  auto* anim = board.AddComponent<rt::Animator>();
  // The position depends on t alone, not on the previous frame, so skipped frames do no harm. The
  // height runs from -0.4 to 0.1; at 1.35 s it is -0.15.
  anim->clips["AnimStart"] = {5.5f, [](rt::Object& root, float t) {
                                if (rt::Object* h = root.Find("AnimGroup/Groundhog"))
                                  h->SetLocalPosition({0, -0.4f + 0.5f * GroundhogRise(t), 0.3f});
                              }};
}

}  // namespace

void BuildMainGameBoard(rt::Runtime& rt) {
  rt::Object* board = rt.CreateObject("Board");
  BuildOpening(rt, *board);
  for (const char* group : {"MastGroup", "FrameGroup", "MoundGroup"}) rt.CreateObject(group, board);

  rt::Object* scripts = rt.CreateObject("Scripts", board);
  scripts->AddComponent<rt::AudioSource>();
  auto* cube = scripts->AddComponent<board_view::MakeCube>();
  // The clips have to be registered before this scene is built; RegisterAll sees to that by
  // registering the resources ahead of the scenes.
  cube->AudioPaired = rt.LoadClip("Audio/Paired");
  cube->AudioDick = rt.LoadClip("Audio/Dick");
  cube->AudioReshuffle = rt.LoadClip("Audio/Reshuffle");
  cube->AudioFinal = rt.LoadClip("Audio/Final");
  cube->AudioGameOver = rt.LoadClip("Audio/GameOver");
  cube->AudioGood = rt.LoadClip("Audio/Good");
  cube->AudioStart = rt.LoadClip("Audio/Start");
  cube->AudioShakeDown = rt.LoadClip("Audio/ShakeDown");
  cube->AudioGroundhogUp = rt.LoadClip("Audio/GroundhogUp");
  cube->AudioGroundhogDown = rt.LoadClip("Audio/GroundhogDown");
}

}  // namespace content
