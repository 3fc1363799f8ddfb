// The board's pictures and clips as runtime resources, and the mole opening's timeline.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "content/sound/sound.h"
#include "engine/core/math.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace content {

// A picture drawn on first show (never in headless runs), shown `worldSize` units.
std::shared_ptr<rt::Sprite> PictureSprite(core::Vec2 worldSize, std::function<rt::Image(rt::TextRasterizer*)> draw);
// A clip synthesized on first play, with its length known up front.
std::shared_ptr<rt::AudioClip> SynthClip(sound::ClipId id);

// How one particle burst looks; emitted on the "Effects" layer.
struct BurstLook {
  int count;
  float duration, lifetime, speed, spread, gravity, size;
  core::Vec4 from, to;  // colour at birth and at death
};
rt::ParticleSystem* AddBurst(rt::Object& o, const BurstLook& look, std::shared_ptr<rt::Sprite> texture, uint32_t seed);

// Pitch of the play camera: a picture turned by this about x faces it.
inline constexpr float kViewPitch = 70;
// The local rotation that makes a child of an object turned by `parentEuler`
// face the play camera, leaned back by `lean` degrees from facing it.
core::Quat FacingView(core::Vec3 parentEuler, float lean = 0);

// ---- The opening: a mole pops up at 1.2 s, looks around, ducks at 3.5 s ----

inline constexpr float kMoleUpAt = 1.2f;
inline constexpr float kMoleDownAt = 3.5f;
inline constexpr float kOpeningLength = 5.5f;
// Sprite path of the opening's picture at clip time t ("Opening/Mole/front_8").
std::string MoleFrameAt(float t);
// How far the mole is out of its hole at t, 0..1.
float MoleRiseAt(float t);
// Opacity of the hole: it fades in, and away again before the tiles drop.
float HoleOpacityAt(float t);
void RegisterOpeningPictures(rt::Runtime& rt);
// "AnimGroup" under the board root, and the root's "AnimStart" clip that plays it.
void BuildOpening(rt::Runtime& rt, rt::Object& board);

}  // namespace content
