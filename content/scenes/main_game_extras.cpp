// The play scene's line overlay (not reached in play yet): four line objects and the LineOverlay that drives them.
#include "content/scenes/parts.h"
#include "dormant/line_overlay.h"
#include "engine/runtime/render.h"

namespace content {

void BuildMainGameExtras(rt::Runtime& rt) {
  for (int k = 0; k < 4; ++k) {
    rt::Object* o = rt.CreateObject("DrawLine" + std::to_string(k));
    auto* line = o->AddComponent<rt::LineRenderer>();
    line->color = {0.8f, 0.8f, 0.8f, 1};
    line->startWidth = line->endWidth = 0;  // nothing shows until a line is started
    line->SetPositionCount(2);
    line->SetPosition(0, {8, 8, 8});
    line->SetPosition(1, {8, 8, 8});
  }
  rt.CreateObject("DrawLineProc")->AddComponent<decor::LineOverlay>();
}

}  // namespace content
