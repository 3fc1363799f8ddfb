// FinalProc: the falling game-over text and the explosion asked of the effects helper.
#include "screens/play/final_proc.h"

#include "screens/play/effects_spawner.h"
#include "engine/runtime/render.h"
#include "engine/runtime/runtime.h"

namespace play {

// Answers two messages with end-of-game visuals. CreateGameOver makes the text and sets the flag
// that lets Update drop it to y = 0. CreateFinalTime asks for an explosion and sets quatAng, the
// rotation CreateGameOver uses, so it affects only texts made after it.
void FinalProc::Awake() {
  OnMessage("CreateGameOver", [this](const rt::MessageArg&) { CreateGameOver(""); });
  OnMessage("CreateFinalTime", [this](const rt::MessageArg&) { CreateFinalTime(""); });
}

void FinalProc::Start() {
  resobj = {};
  StartGameOverAni = false;
}

void FinalProc::CreateGameOver(const std::string&) {
  rt::Object* o = runtime().Instantiate("Text/text_gameover", {0, 7, -4.9f}, quatAng);
  resobj[0] = o;
  if (auto* mr = o ? o->GetComponent<rt::MeshRenderer>() : nullptr) {
    // The copy gets its own material so the template keeps its colour.
    if (mr->sharedMaterials.empty()) mr->sharedMaterials.push_back(std::make_shared<rt::Material>());
    // A null first entry is replaced by a default material, so the colour is always set on a copy.
    auto own = std::make_shared<rt::Material>(mr->sharedMaterials[0] ? *mr->sharedMaterials[0] : rt::Material{});
    own->color = {1, 1, 1, 0.5f};
    mr->sharedMaterials[0] = std::move(own);
  }
  StartGameOverAni = true;
}

void FinalProc::CreateFinalTime(const std::string&) {
  // With no helper registered the explosion is skipped, but the rotation is still set.
  if (auto* effects = EffectsSpawner::Registered(runtime())) effects->Explosion({0, 0, 0.5f});
  quatAng = core::EulerToQuat({-90, 180, 0});
}

void FinalProc::Update() {
  if (!StartGameOverAni) return;
  rt::Object* o = resobj[0].get();
  if (!o) return;
  if (o->position().y > 0) {
    o->Translate({0, -10.0f * runtime().deltaTime(), 0});
  } else {
    const core::Vec3 p = o->position();
    // The last step can carry the text below 0, so the next frame puts it back on exactly 0.
    o->SetPosition({p.x, 0, p.z});
  }
}

}  // namespace play
