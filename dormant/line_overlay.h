// Not reached in play yet: a polyline of up to three segments through four points, shown steady or flashing for a time.
#pragma once
#include <array>

#include "engine/runtime/object.h"
#include "engine/runtime/render.h"

namespace decor {

class LineOverlay : public rt::Component {
 public:
  int lineLength = 2;  // points per line
  rt::Vec3 v0{8, 8, 8}, v1{8, 8, 8}, v2{8, 8, 8}, v3{8, 8, 8};
  rt::Vec3 v00{8, 8, 8};  // where hidden lines are parked
  float DrawLineTime0 = 0;  // shown phase left
  float DrawLineTime1 = 0;  // fade phase left
  float DefLineWidth = 0;
  float LineWidth = 0;
  float LineTime = 0;
  float LineWidthInc = 0.04f;
  bool FlashFlag = false;
  float FlashTime = 0;
  // Recorded by the starts; no step uses them yet.
  bool SetColorType = false;
  rt::Vec3 DefColor{0.8f, 0.8f, 0.8f};
  float LineWidthDec = 0.01f;

  void Start() override;
  void Update() override;
  // At rest while no line is shown or fading.
  float QuietFor() const override { return ready_ && (DrawLineTime0 > 0 || DrawLineTime1 > 0) ? 0 : kAtRest; }

  // Point k, lifted 0.03 above the surface it is drawn on.
  void SetLine0(const rt::Vec3& pos) { v0 = Lift(pos); }
  void SetLine1(const rt::Vec3& pos) { v1 = Lift(pos); }
  void SetLine2(const rt::Vec3& pos) { v2 = Lift(pos); }
  void SetLine3(const rt::Vec3& pos) { v3 = Lift(pos); }
  // Steady line for `val` seconds.
  void StartLine(float val);
  // Flashing line for `val` seconds.
  void StartLine1(float val);

  bool ready() const { return ready_; }

 private:
  static rt::Vec3 Lift(const rt::Vec3& p) { return {p.x, p.y + 0.03f, p.z}; }
  void SetWidths(float w);
  void SetPoints();
  void Park();

  std::array<rt::ObjectRef, 4> objects_;
  std::array<rt::LineRenderer*, 4> lines_{};
  bool ready_ = false;
};

}  // namespace decor
