#include "engine/runtime/ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {

float Canvas::ScaleFor(float W, float H) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || W <= 0 || H <= 0) return 1.0f;
  const float lw = std::log(W / referenceResolution.x), lh = std::log(H / referenceResolution.y);
  const float blend = std::exp(lw + (lh - lw) * matchWidthOrHeight);
  // On a landscape or maximised screen the blend grows with the width until the bars crowd
  // the board out; the height bounds it there. The bound is the blend of a square screen of
  // this height, so portrait screens keep their scale and resizing never jumps.
  const float lx = std::log(referenceResolution.x), ly = std::log(referenceResolution.y);
  const float square = H / std::exp(lx + (ly - lx) * matchWidthOrHeight);
  return std::min(blend, square);
}

bool ComputeUIRect(const Object& obj, float W, float H, Rect* out, float* scaleOut) {
  std::vector<const Object*> chain;
  const Canvas* canvas = nullptr;
  for (const Object* o = &obj; o; o = o->parent()) {
    chain.push_back(o);
    if ((canvas = o->GetComponent<Canvas>())) break;
  }
  if (!canvas) return false;
  const float scale = canvas->ScaleFor(W, H);
  Rect r{0, 0, W, H};
  // From the child of the canvas down to obj.
  for (int i = static_cast<int>(chain.size()) - 2; i >= 0; --i) {
    const auto* t = chain[i]->GetComponent<RectTransform>();
    if (!t) continue;
    const float ax0 = r.x + t->anchorMin.x * r.w, ay0 = r.y + t->anchorMin.y * r.h;
    const float ax1 = r.x + t->anchorMax.x * r.w, ay1 = r.y + t->anchorMax.y * r.h;
    const float w = (ax1 - ax0) + t->sizeDelta.x * scale;
    const float h = (ay1 - ay0) + t->sizeDelta.y * scale;
    const float px = ax0 + (ax1 - ax0) * t->pivot.x + t->anchoredPosition.x * scale;
    const float py = ay0 + (ay1 - ay0) * t->pivot.y + t->anchoredPosition.y * scale;
    r = {px - t->pivot.x * w, py - t->pivot.y * h, w, h};
  }
  *out = r;
  if (scaleOut) *scaleOut = scale;
  return true;
}

void FitBetween(Object& canvas, const Object& box, Vec2 base, float top, float bottom, float W, float H,
                float least) {
  auto* c = canvas.GetComponent<Canvas>();
  const auto* bt = box.GetComponent<RectTransform>();
  if (!c || !bt || W <= 0 || H <= 0 || base.x <= 0 || base.y <= 0) return;
  c->referenceResolution = base;
  const float room = bottom - top;
  const float natural = bt->sizeDelta.y * c->ScaleFor(W, H);
  const float k = natural > room && natural > 0 ? std::max(least, room / natural) : 1.0f;
  // A larger reference resolution draws everything on the canvas smaller, words included.
  c->referenceResolution = base / k;
  Rect r;
  float scale = 1;
  if (!ComputeUIRect(box, W, H, &r, &scale) || scale <= 0) return;
  const float want = r.h >= room ? top + 0.5f * (room - r.h) : std::clamp(r.y, top, bottom - r.h);
  const float dy = (want - r.y) / scale;
  for (size_t i = 0; i < canvas.childCount(); ++i) {
    auto* t = canvas.child(i)->GetComponent<RectTransform>();
    if (t && t->anchorMin == t->anchorMax) t->anchoredPosition.y += dy;
  }
}

}  // namespace rt
