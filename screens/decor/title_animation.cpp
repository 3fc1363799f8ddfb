// TitleAnimation. It reads the shared language and never writes it, so a
// device that is not Chinese keeps its own pictures on every screen.
#include "screens/decor/title_animation.h"

#include "screens/decor/tilt.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace decor {

void TitleAnimation::Start() {
  core::Log("...StyleAnimation ...");
  ChangePicture();
  RotTime = 1;
  DelayTime = runtime().random().Range(1.0f, 2.0f) + 1.0f;
}

void TitleAnimation::ChangePicture() {
  const bool zh = runtime().State<game::Choice>().language == "Chinese";
  auto sprite = runtime().LoadSprite(zh ? "General/logo_zh" : "General/logo_en");
  for (const auto& ch : gameObject()->children())
    if (ch->name() == "Card")
      if (auto* r = ch->GetComponent<rt::SpriteRenderer>()) r->sprite = sprite;
}

void TitleAnimation::Update() {
  const float dt = runtime().deltaTime();
  if (DelayTime > 0) {
    DelayTime -= dt;
    return;
  }
  RotTime -= dt;
  if (RotTime < 0) return;
  if (TiltDownTo(*gameObject(), RotEndX, dt)) RotTime = -1;
}

}  // namespace decor
