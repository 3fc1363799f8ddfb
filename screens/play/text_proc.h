// End-of-game texts: a new-record text that rises, rests and sinks, and a game-over text.
#pragma once
#include <string>

#include "engine/runtime/object.h"

namespace play {

class TextProc : public rt::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  // At rest while neither text is up.
  float QuietFor() const override { return childNewRecordObj || childGemaOverObj ? 0 : kAtRest; }

  // The argument is ignored; it lets a named message start them.
  void CreateNewRecord(const std::string& sDir);
  void CreateGameOver(const std::string& sDir);
  void DestroyGameOver(const std::string& sDir);

  core::Vec2 NewRecordObjSpeed{10, 10};  // only y is used
  std::string NewRecordObj = "Text/text_newrecord";  // template resource
  core::Vec3 NewRecordObjStartPosition{0, 0, -8};
  core::Vec3 NewRecordObjEndPosition{0, 0, -8};
  rt::ObjectRef childNewRecordObj;
  core::Vec2 GemaOverObjSpeed{10, 10};
  std::string GemaOverObj = "Text/text_gameover";  // template resource
  core::Vec3 GemaOverObjStartPosition{0, 0, -8};
  core::Vec3 GemaOverObjEndPosition{0, 0, -8};
  rt::ObjectRef childGemaOverObj;
  // Age of the new-record text; never reset, so only a scene's first text runs its phases.
  float NewRecordCurrentTime = 0;
  core::Quat quatAng = core::kIdentity;

 private:
  void MoveNewRecord(float dt);
  void MoveGameOver(float dt);
};

}  // namespace play
