// StyleAnimation's steps: 200 arm, 201 turn edge-on, 202 swap, 203 arm, 204 turn back, 205 rest.
#include "screens/decor/style_animation.h"

#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace decor {
namespace {
// Flips a preview card to show the selected theme. Start sets the first picture and a random
// pause; after it, Update checks the theme and advances StepCount, one case per frame. The picture
// changes only between the two turns.
void SetSprite(rt::Object& o, const std::shared_ptr<rt::Sprite>& s) {
  if (auto* r = o.GetComponent<rt::SpriteRenderer>()) r->sprite = s;
}
}  // namespace

void StyleAnimation::Start() {
  core::Log("...StyleAnimation ...");
  ChangePicture();
  CheckTheme();
  StepCount = 200;
  DelayTime = runtime().random().Range(1.0f, 2.0f) + 1.0f;
}

void StyleAnimation::CheckTheme() {
  const int now = runtime().State<game::Choice>().SelStyle;
  // A new theme restarts the steps even in the middle of a flip; an unchanged one leaves them
  // alone.
  if (now == SelStyleo) return;
  StepCount = 200;
  SelStyle = SelStyleo = now;
}

void StyleAnimation::ChangePicture() {
  auto sprite = runtime().LoadSprite(runtime().State<game::Choice>().SelStyle != 0 ? "General/MyStyle1" : "General/MyStyle0");
  rt::Object& self = *gameObject();
  for (const auto& ch : self.children())
    if (!ch->name().empty() && ch->name()[0] == 'B') SetSprite(*ch, sprite);
  // The same picture also goes to the cards under a sibling holder, which an object without a
  // parent cannot have.
  if (!self.parent()) return;
  for (const auto& holder : self.parent()->children()) {
    if (holder->name() != "Cardd") continue;
    for (const auto& card : holder->children())
      if (card->name() == "Card") {
        SetSprite(*card, sprite);
        core::Log("   ..... " + card->name());
      }
  }
}

void StyleAnimation::Update() {
  const float dt = runtime().deltaTime();
  if (DelayTime > 0) {
    DelayTime -= dt;
    return;
  }
  CheckTheme();
  if (StepTime > 0) StepTime -= dt;

  rt::Object& o = *gameObject();
  switch (StepCount) {
    case 200:
      StepTime = 2.75f;
      StepCount = 201;
      break;
    case 201: {
      const rt::Vec3 e = o.eulerAngles();  // tested as read before this frame's turn
      o.Rotate({1, 0, 0}, 200.0f * dt);
      // The Y and timer tests end the turn even if X never reads 90 or more; the angle is then set
      // to exactly 90.
      if (e.x >= 90 || e.y >= 170 || StepTime <= 0) {
        o.SetEulerAngles({90, e.y, e.z});
        StepTime = -1;
        StepCount = 202;
      }
      break;
    }
    case 202:
      // The card is edge-on here, so the swap is not seen.
      StepCount = 203;
      ChangePicture();
      break;
    case 203:
      StepTime = 0.75f;
      StepCount = 204;
      break;
    case 204: {
      const rt::Vec3 e = o.eulerAngles();
      o.Rotate({-1, 0, 0}, 100.0f * dt);
      // From 90 to 20 at 100 degrees per second takes 0.7 s, just inside the 0.75 s limit; either
      // ending lands on exactly 20.
      if (e.x <= 20 || StepTime <= 0) {
        o.SetEulerAngles({20, e.y, e.z});
        StepTime = -1;
        StepCount = 205;
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace decor
