// The theme preview: flips edge-on, swaps to the selected theme's picture and flips back.
#pragma once
#include "engine/runtime/object.h"

namespace decor {

class StyleAnimation : public rt::Component {
 public:
  int SelStyle = 1;    // theme last taken over
  int SelStyleo = -1;  // theme last seen; -1 so the first check counts as a change
  float DelayTime = 0;
  int StepCount = 200;
  float StepTime = 0;

  void Start() override;
  void Update() override;

 private:
  void ChangePicture();
  void CheckTheme();
};

}  // namespace decor
