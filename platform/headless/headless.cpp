#include "platform/headless/headless.h"

namespace headless {

void Runner::StepOne() {
  player_.Apply(rt_, frames_);
  rt_.Step(dt_);
  // Nobody plays the sounds; drop them so the queue stays small.
  rt_.TakeSounds();
  ++frames_;
}

void Runner::Run(long maxFrames) {
  while (!rt_.quitDone() && (maxFrames < 0 || frames_ < maxFrames)) StepOne();
}

}  // namespace headless
