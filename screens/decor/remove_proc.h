// Straightens the object's Y angle to 0 once, 4 s after it starts; can also remove objects.
#pragma once
#include "engine/runtime/object.h"

namespace decor {

class RemoveProc : public rt::Component {
 public:
  float RotTime = 0;  // 6 at start; -1 once done

  void Start() override { RotTime = 6; }
  void Update() override;
  // Logs the object and destroys it.
  void RemoveObject(rt::Object* obj);
};

}  // namespace decor
