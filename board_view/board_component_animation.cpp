// The removal animation of paired tiles (ten slots) and the board's sound cues.
#include "board_view/board_component.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"

namespace board_view {

void BoardComponent::InitAniObjStatus() { AniObjStatus.fill(0); }

void BoardComponent::CreateRemoveStatus(rt::Object* gobj, int rei) {
  if (!gobj) return;
  for (int i = 0; i < AniObjMax; ++i) {
    if (AniObjStatus[i] != 0) continue;
    AniObjObject[i] = gobj;
    AniObjNewPos[i] = gobj->position() + core::Vec3(0, 0.03f, 0);
    AniObjStatus[i] = 80;
    AniObjTime[i] = 0.6f;
    AniObjArrow[i] = rei;
    return;
  }
  // Every slot busy: the tile goes without its animation (before this frame is drawn).
  runtime().Destroy(gobj);
}

void BoardComponent::UpdateAniObject(float dtime) {
  const float frame = runtime().deltaTime();
  const core::Vec3 forward(0, 0, 1);
  for (int i = 0; i < AniObjMax; ++i) {
    if (AniObjStatus[i] == 0) continue;
    if (AniObjTime[i] >= 0) AniObjTime[i] -= dtime;
    // The second tile of a pair wobbles the other way.
    const float angle = AniObjArrow[i] != 0 ? -75.0f * frame : 75.0f * frame;
    const bool expired = AniObjTime[i] <= 0;
    const bool second = AniObjArrow[i] != 0;
    rt::Object* obj = AniObjObject[i].get();
    auto turn = [&](float sign) {
      if (obj) obj->Rotate(forward * sign, angle);
    };
    switch (AniObjStatus[i]) {
      case 80:
        if (expired) {
          AniObjStatus[i] = 81;
          AniObjTime[i] = 0.15f + (second ? runtime().random().Range(0.05f, 0.12f) : 0.0f);
        }
        break;
      case 81:
      case 82:
      case 83:
      case 84: {
        // The wobble swings forward, back, forward, back; then the drift.
        static constexpr float kSign[] = {1, -1, 1, -1};
        static constexpr float kNext[] = {0.3f, 0.3f, 0.15f, 0.5f};
        const int k = AniObjStatus[i] - 81;
        turn(kSign[k]);
        if (expired) {
          AniObjTime[i] = kNext[k] + (k == 3 && second ? runtime().random().Range(0.15f, 0.25f) : 0.0f);
          ++AniObjStatus[i];
        }
        break;
      }
      case 85:
        MoveTowards(obj, AniObjNewPos[i], 0.05f * frame);
        if (expired) {
          AniObjNewPos[i] += core::Vec3(0, -0.5f, 0.3f);
          pendingClip = AudioShakeDown;
          AniObjStatus[i] = 86;
          AniObjTime[i] = 0.5f;
        }
        break;
      case 86:
        MoveTowards(obj, AniObjNewPos[i], 5.0f * frame);
        if (expired) {
          if (obj) runtime().Destroy(obj);
          AniObjObject[i].reset();
          AniObjStatus[i] = 0;
          AniObjTime[i] = 0.5f;
        }
        break;
      default:
        AniObjStatus[i] = 0;  // not a phase: free the slot
        break;
    }
  }
}

void BoardComponent::PlayClip(const Clip& clip, float volume) {
  if (!clip) return;
  if (auto* source = gameObject()->GetComponent<rt::AudioSource>()) source->PlayOneShot(clip, volume);
}

void BoardComponent::PlayPendingClip() {
  // With sound off everything stays pending until it is switched on.
  if (!choice.SelSoundFlag) return;
  switch (round.PlayAudioIndex) {
    case 1: PlayClip(AudioStart, 0.7f); break;
    case 2: PlayClip(AudioGameOver, 0.7f); break;
    case 3: PlayClip(AudioFinal, 0.7f); break;
    case 4: PlayClip(AudioGood, 0.7f); break;
    default: break;
  }
  round.PlayAudioIndex = 0;
  if (pendingClip) {
    const bool soft = pendingClip == AudioSelect || pendingClip == AudioNoPair;
    PlayClip(pendingClip, soft ? 0.4f : 0.7f);
    pendingClip.reset();
  }
}

}  // namespace board_view
