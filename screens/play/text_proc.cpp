// TextProc: the new-record text's three phases and the game-over text's glide to rest.
#include "screens/play/text_proc.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace play {

// Spawns the two end-of-game texts on named messages and moves them each frame until they rest or
// are removed. Awake registers the handlers; the create methods keep the new object in a child
// reference, and Update passes the frame time to one mover per text. A mover does nothing while
// its reference is empty or its object is being destroyed.
void TextProc::Awake() {
  OnMessage("CreateNewRecord", [this](const rt::MessageArg&) { CreateNewRecord(""); });
  OnMessage("CreateGameOver", [this](const rt::MessageArg&) { CreateGameOver(""); });
  OnMessage("DestroyGameOver", [this](const rt::MessageArg&) { DestroyGameOver(""); });
}

void TextProc::Start() { NewRecordCurrentTime = 0; }

// These lines end in a line feed of their own, so each leaves a blank line after it.
void TextProc::CreateNewRecord(const std::string&) {
  core::Log("Create new record text!\n");
  childNewRecordObj = runtime().Instantiate(NewRecordObj, NewRecordObjStartPosition, quatAng);
}

void TextProc::CreateGameOver(const std::string&) {
  core::Log("Create game over!\n");
  childGemaOverObj = runtime().Instantiate(GemaOverObj, GemaOverObjStartPosition, quatAng);
}

void TextProc::DestroyGameOver(const std::string&) {
  // The reference is emptied as well, so the mover stops and QuietFor no longer counts this text;
  // a repeated message finds nothing to destroy.
  if (childGemaOverObj) runtime().Destroy(childGemaOverObj.get());
  childGemaOverObj.reset();
}

void TextProc::Update() {
  const float dt = runtime().deltaTime();
  MoveNewRecord(dt);
  MoveGameOver(dt);
}

// The age picks the phase: under 1 s the text moves or snaps to its end position, from 1 to 3 s no
// branch matches and it rests, then it moves the opposite way until it is destroyed after 5.5 s.
// The 5.5 test must stand before the 3.0 test, which would also match.
void TextProc::MoveNewRecord(float dt) {
  rt::Object* o = childNewRecordObj.get();
  if (!o || o->destroyPending()) return;
  NewRecordCurrentTime += dt;
  const float t = NewRecordCurrentTime;
  if (t < 1.0f) {
    core::Log("p1!\n");
    if (o->position().y > NewRecordObjEndPosition.y)
      o->Translate({0, NewRecordObjSpeed.y * dt, 0});
    else
      o->SetPosition(NewRecordObjEndPosition);
  } else if (t > 5.5f) {
    core::Log("p3!\n");
    runtime().Destroy(o);
    childNewRecordObj.reset();
  } else if (t > 3.0f) {
    core::Log("p2!\n");
    o->Translate({0, -NewRecordObjSpeed.y * dt, 0});
  }
}

void TextProc::MoveGameOver(float dt) {
  rt::Object* o = childGemaOverObj.get();
  if (!o || o->destroyPending()) return;
  if (o->position().y > GemaOverObjEndPosition.y)
    o->Translate({GemaOverObjSpeed.x * dt, GemaOverObjSpeed.y * dt, 0});
  else
    o->SetPosition(GemaOverObjEndPosition);
}

}  // namespace play
