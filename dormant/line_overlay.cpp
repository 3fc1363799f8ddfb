// Not reached in play yet. LineOverlay: shown phase grows the width, fade phase shrinks it, then the lines are parked.
#include "dormant/line_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace decor {

// Looks up the four line objects once and keeps their renderers for Update, which does the drawing
// frame by frame. StartLine or StartLine1 sets the countdown; Update then widens the lines while
// DrawLineTime0 runs, narrows them while DrawLineTime1 runs, and finally parks them. The end
// points are read again in each drawn frame, so they may move while a line is up.
void LineOverlay::Start() {
  ready_ = true;
  for (int k = 0; k < 4; ++k) {
    const std::string name = "DrawLine" + std::to_string(k);
    rt::Object* o = runtime().Find(name);
    objects_[k] = o;
    lines_[k] = o ? o->GetComponent<rt::LineRenderer>() : nullptr;
    if (!lines_[k]) {
      core::Log("DrawLineProc: " + name + " with a line renderer not found; the overlay stays off");
      ready_ = false;
      continue;
    }
    lines_[k]->SetPositionCount(lineLength);
  }
}

void LineOverlay::StartLine(float val) {
  FlashFlag = false;
  SetColorType = false;
  LineTime = val;
  DefLineWidth = 0.06f;
  LineWidth = 0;
  DrawLineTime0 = val;
}

void LineOverlay::StartLine1(float val) {
  FlashFlag = true;
  SetColorType = true;
  FlashTime = 0;
  LineTime = val;
  DefLineWidth = 0.02f;
  LineWidth = 0;
  DrawLineTime0 = val;
}

void LineOverlay::SetWidths(float w) {
  for (auto* l : lines_) {
    l->startWidth = w;
    l->endWidth = w;
  }
}

// Four points make three segments, so the fourth renderer gets no points here.
void LineOverlay::SetPoints() {
  const rt::Vec3 p[4] = {v0, v1, v2, v3};
  for (int k = 0; k < 3; ++k) {
    lines_[k]->SetPosition(0, p[k]);
    lines_[k]->SetPosition(1, p[k + 1]);
  }
}

void LineOverlay::Park() {
  for (auto* l : lines_) {
    l->SetPosition(0, v00);
    l->SetPosition(1, v00);
  }
}

void LineOverlay::Update() {
  // The line objects belong to the scene and may go before this component.
  for (const auto& o : objects_)
    if (!o) ready_ = false;
  // lines_ holds raw pointers, so this return must come before any use of them. Once an object is
  // gone, the overlay stays off until Start runs again.
  if (!ready_) return;
  const float t = runtime().deltaTime();
  if (DrawLineTime0 > 0) {
    DrawLineTime0 -= t;
    if (LineWidth < DefLineWidth) LineWidth += LineWidthInc;
    if (DrawLineTime0 <= 0) {
      // The fade is given as long as the shown phase had and begins on the next Update.
      DrawLineTime1 = LineTime;
      return;
    }
    float w = LineWidth;
    if (FlashFlag) {
      FlashTime += t;
      // Each 0.3 s cycle starts hidden: at 0.1 s the width is 0, at 0.2 s the line shows.
      if (std::fmod(FlashTime, 0.3f) < 0.15f) w = 0;
    }
    SetWidths(w);
    SetPoints();
  } else if (DrawLineTime1 > 0) {
    DrawLineTime1 -= t;
    LineWidth = std::max(0.0f, LineWidth - LineWidthInc);
    if (DrawLineTime1 > 0) {
      SetWidths(LineWidth);
      SetPoints();
    } else {
      SetWidths(0);
      Park();
    }
  }
}

}  // namespace decor
