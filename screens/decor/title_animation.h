// The title card: the logo in the interface language, tilting in after a short random pause.
#pragma once
#include "engine/runtime/object.h"

namespace decor {

class TitleAnimation : public rt::Component {
 public:
  float RotEndX = 20;  // final X angle
  float DelayTime = 0;
  float RotTime = 0;  // motion budget; -1 once ended

  void Start() override;
  void Update() override;

 private:
  void ChangePicture();
};

}  // namespace decor
