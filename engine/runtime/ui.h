// Screen-space UI: canvases scaled from a reference resolution, texts, images, buttons.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/assets.h"
#include "engine/runtime/object.h"

namespace rt {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels, origin top-left
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

// Root of a UI tree. Its scale follows the screen the way a phone UI does:
// a blend of width and height ratios to the reference resolution.
class Canvas final : public Component {
 public:
  static constexpr Kind kKind = Kind::Canvas;
  Canvas() : Component(kKind) {}
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0: width, 1: height
  int sortOrder = 0;
  float ScaleFor(float screenW, float screenH) const;
};

// Placement inside the parent rectangle. Anchors and pivot run 0..1 from the
// top-left; positions and sizes are reference pixels (y down).
class RectTransform final : public Component {
 public:
  static constexpr Kind kKind = Kind::Rect;
  RectTransform() : Component(kKind) {}
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
  // Convenience: fixed size at an anchor point.
  void Place(Vec2 anchor, Vec2 pos, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f}) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = pos;
    sizeDelta = size;
    pivot = pivotAt;
  }
  // Stretch over the parent with margins (left, top, right, bottom).
  void Stretch(float l = 0, float t = 0, float r = 0, float b = 0) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0, 0};
    anchoredPosition = {l, t};
    sizeDelta = {-(l + r), -(t + b)};
  }
};

enum class TextAlign { Left, Center, Right };

class UIText final : public Component {
 public:
  static constexpr Kind kKind = Kind::Text;
  UIText() : Component(kKind) {}
  const std::string& text() const { return text_; }
  void SetText(std::string t) {
    if (t != text_) {
      text_ = std::move(t);
      ++version_;
    }
  }
  Vec4 color{1, 1, 1, 1};
  float fontSize = 48;  // reference pixels
  TextAlign align = TextAlign::Center;
  FontKind font = FontKind::Latin;
  bool bold = false;
  Vec4 outline{0, 0, 0, 0};  // alpha 0: none
  // Reference pixels at the rectangle's left kept free (a button's icon): centred words
  // move right just enough to clear them, and lines break within the rest.
  float clearLeft = 0;
  unsigned version() const { return version_; }

 private:
  std::string text_;
  unsigned version_ = 0;
};

class UIImage final : public Component {
 public:
  static constexpr Kind kKind = Kind::Image;
  UIImage() : Component(kKind) {}
  std::shared_ptr<Sprite> sprite;  // null: a flat colour rectangle
  Vec4 color{1, 1, 1, 1};
  bool preserveAspect = false;
  float cornerRadius = 0;  // reference pixels, for flat rectangles
  // Takes pointer presses that land on it, so nothing behind sees them.
  bool blocksInput = false;
};

class UIButton final : public Component {
 public:
  static constexpr Kind kKind = Kind::Button;
  UIButton() : Component(kKind) {}
  std::function<void()> onClick;
  bool interactable = true;
};

// Screen rectangle of a UI object (its RectTransform within its canvas).
// Returns false for objects outside any canvas.
bool ComputeUIRect(const Object& obj, float screenW, float screenH, Rect* out, float* scale = nullptr);

// Stands the children of `canvas` (an object with a Canvas) as one group so that `box`, one of
// them, lies between the screen rows `top` and `bottom`: moved as little as need be, and shrunk
// (down to `least` of its size) when it is taller than the room. `base` is the reference
// resolution the group was made for. Stretched children, such as a shade, stay as they are.
void FitBetween(Object& canvas, const Object& box, Vec2 base, float top, float bottom, float screenW,
                float screenH, float least = 0.6f);

}  // namespace rt
