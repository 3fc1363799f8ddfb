// End-of-game drop: a half-transparent game-over text falls from above and rests at height 0.
#pragma once
#include <array>
#include <string>

#include "engine/runtime/object.h"

namespace play {

class FinalProc : public rt::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  // At rest until the game-over text drops.
  float QuietFor() const override { return StartGameOverAni && resobj[0] ? 0 : kAtRest; }

  // The argument is ignored; it lets a named message start them.
  void CreateGameOver(const std::string& str);
  void CreateFinalTime(const std::string& str);

  std::array<rt::ObjectRef, 8> resobj;  // slot 0: the dropped text
  core::Quat quatAng = core::kIdentity;
  bool StartGameOverAni = false;
};

}  // namespace play
