// The opening: a mole pops out of a hole in the empty garden, looks around and ducks, in time with its clips.
//
// The picture is swapped between whole frames (hole, mole cut at the mouth, rim)
// rather than moving a mole sprite, because only a drawn frame can hide the body
// below the hole's mouth.
#include <algorithm>
#include <cmath>
#include <vector>

#include "content/art/art.h"
#include "content/scenes/board_art.h"
#include "engine/runtime/render.h"

namespace content {
namespace {

using core::Vec3;

constexpr int kRiseSteps = 8;        // frames from hidden to fully up
constexpr float kRiseTime = 0.25f;   // pop up
constexpr float kDuckTime = 0.22f;   // duck down
constexpr float kSceneSize = 1.4f;   // world units, square
constexpr float kHoleV = 192.0f / 256;  // the hole's middle in the picture
const Vec3 kHoleAt{0, 0, 0};  // mid-board, where the tiles will fall

struct Frame {
  const char* name;
  art::MolePose pose;
  int step;
};

std::string FramePath(const char* name, int step) {
  return "Opening/Mole/" + std::string(name) + "_" + std::to_string(step);
}

std::vector<Frame> AllFrames() {
  std::vector<Frame> f;
  for (int i = 0; i <= kRiseSteps; ++i) f.push_back({"front", art::MolePose::Front, i});
  for (int i = 1; i <= kRiseSteps; ++i) f.push_back({"blink", art::MolePose::Blink, i});
  f.push_back({"left", art::MolePose::LookLeft, kRiseSteps});
  f.push_back({"right", art::MolePose::LookRight, kRiseSteps});
  return f;
}

float Ramp(float a, float b, float t) { return std::clamp((t - a) / (b - a), 0.0f, 1.0f); }

// Where the mole looks while it is up: around, then a blink before it ducks.
const char* LookAt(float t) {
  if (t >= 1.9f && t < 2.4f) return "left";
  if (t >= 2.45f && t < 2.95f) return "right";
  if (t >= 3.1f && t < 3.22f) return "blink";
  return "front";
}

// Moves `o`'s picture point at height fraction `v` to `at`, facing the camera.
void PlaceFacing(rt::Object& o, Vec3 at, float v, float size) {
  const core::Quat q = core::EulerToQuat({kViewPitch, 0, 0});
  o.SetLocalRotation(q);
  o.SetLocalPosition(at - q * Vec3(0, (0.5f - v) * size, 0));
}

void AddDust(rt::Runtime& rt, rt::Object& group, const char* name, float at, int count, float speed) {
  rt::Object* o = rt.CreateObject(name, &group);
  o->SetLocalPosition(kHoleAt + Vec3(0, 0.05f, -0.05f));
  auto* p = AddBurst(*o, {count, 0.12f, 0.7f, speed, 0.55f, 2.2f, 0.22f, {0.93f, 0.82f, 0.66f, 0.95f}, {0.82f, 0.68f, 0.5f, 0}},
                     rt.LoadSprite("Opening/Dust"), static_cast<uint32_t>(count));
  p->age = -at;  // the burst waits for its moment
}

}  // namespace

float MoleRiseAt(float t) {
  const float up = Ramp(kMoleUpAt, kMoleUpAt + kRiseTime, t);
  const float down = Ramp(kMoleDownAt, kMoleDownAt + kDuckTime, t);
  return (1 - (1 - up) * (1 - up)) * (1 - down * down);
}

float HoleOpacityAt(float t) { return Ramp(0, 0.3f, t) * (1 - Ramp(4.5f, 5.0f, t)); }

std::string MoleFrameAt(float t) {
  const int step = static_cast<int>(std::lround(MoleRiseAt(t) * kRiseSteps));
  if (step == 0) return FramePath("front", 0);
  if (t >= kMoleDownAt) return FramePath("blink", step);
  if (step < kRiseSteps) return FramePath("front", step);
  return FramePath(LookAt(t), kRiseSteps);
}

void RegisterOpeningPictures(rt::Runtime& rt) {
  for (const Frame& f : AllFrames()) {
    const float rise = static_cast<float>(f.step) / kRiseSteps;
    rt.RegisterSprite(FramePath(f.name, f.step),
                      PictureSprite({kSceneSize, kSceneSize},
                                    [pose = f.pose, rise](rt::TextRasterizer*) { return art::MoleScene(pose, rise); }));
  }
  rt.RegisterSprite("Opening/Dust", PictureSprite({0.2f, 0.2f}, [](rt::TextRasterizer*) { return art::Dust(); }));
}

void BuildOpening(rt::Runtime& rt, rt::Object& board) {
  rt::Object* group = rt.CreateObject("AnimGroup", &board);
  rt::Object* mole = rt.CreateObject("Mole", group);
  PlaceFacing(*mole, kHoleAt, kHoleV, kSceneSize);
  auto* picture = mole->AddComponent<rt::SpriteRenderer>();
  picture->sprite = rt.LoadSprite(FramePath("front", 0));
  picture->sortingLayer = "Board";
  // Each frame is drawn once, unseen, while the hole is still empty, so the
  // pop never waits for pixels.
  rt::Object* warm = rt.CreateObject("Warm", group);
  PlaceFacing(*warm, kHoleAt, kHoleV, kSceneSize);
  auto* warmer = warm->AddComponent<rt::SpriteRenderer>();
  warmer->color = {1, 1, 1, 0};
  warmer->sortingLayer = "Background";
  AddDust(rt, *group, "PopDust", kMoleUpAt, 18, 1.3f);
  AddDust(rt, *group, "DuckDust", kMoleDownAt, 7, 0.6f);

  std::vector<std::shared_ptr<rt::Sprite>> frames;
  for (const Frame& f : AllFrames()) frames.push_back(rt.LoadSprite(FramePath(f.name, f.step)));
  auto* anim = board.AddComponent<rt::Animator>();
  anim->clips["AnimStart"] = {kOpeningLength, [frames](rt::Object& root, float t) {
                                rt::Object* m = root.Find("AnimGroup/Mole");
                                if (!m) return;
                                auto* r = m->GetComponent<rt::SpriteRenderer>();
                                r->sprite = m->runtime().LoadSprite(MoleFrameAt(t));
                                r->color = {1, 1, 1, HoleOpacityAt(t)};
                                // The earth trembles just before the mole breaks through.
                                const float shake = t > kMoleUpAt - 0.35f && t < kMoleUpAt ? 0.012f : 0.0f;
                                PlaceFacing(*m, kHoleAt + Vec3(shake * std::sin(t * 95), 0, 0), kHoleV, kSceneSize);
                                if (rt::Object* w = root.Find("AnimGroup/Warm")) {
                                  const size_t k = static_cast<size_t>(std::max(0.0f, t) / 0.04f);
                                  w->GetComponent<rt::SpriteRenderer>()->sprite = k < frames.size() ? frames[k] : nullptr;
                                }
                              }};
}

}  // namespace content
