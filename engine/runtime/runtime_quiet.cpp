// Runtime::QuietFor: how long a window may sleep before anything of the game falls due.
#include <algorithm>

#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace rt {

float Runtime::QuietFor() const {
  // The next frame starts or loads something, or runs what a hook or a cover wants.
  if (quitRequested_ || quitDone_ || !pendingScene_.empty() || !frameEndHooks.empty() || covered() || !ahead_.empty())
    return 0;
  if (startWalkVersion_ != startChanges_ || scriptsVersion_ != scriptsChanges_ || advancingVersion_ != advancingChanges_)
    return 0;
  for (const auto& w : waitingToStart_)
    if (const auto c = w.lock(); c && !c->started_ && c->enabled) return 0;
  if (!dueNow_.empty() || !input_.keysDown.empty() || input_.pointerDown || input_.escapeDown)
    return 0;
  for (const Component* c : advancing_) {
    const bool moving = c->kind_ == Component::Kind::Animator ? !static_cast<const Animator*>(c)->playing().empty()
                                                              : static_cast<const ParticleSystem*>(c)->alive();
    if (moving) return 0;
  }
  float quiet = secondsToWantedFrame();
  for (const Delayed& d : delayed_)
    if (d.obj) quiet = std::min(quiet, std::max(d.at - time_, 0.0f));
  for (const auto& w : scripts_) {
    const auto c = LiveScript(w);
    if (c) quiet = std::min(quiet, c->QuietFor());
    if (quiet <= 0) return 0;
  }
  return quiet;
}

}  // namespace rt
