// The bonus round after a cleared board: deals the cards on the cleared panel, turns the one tapped, keeps its reward.
#pragma once
#include <string>

#include "engine/runtime/object.h"
#include "game/state.h"

namespace bonus {

class BonusScript;

// What a turned card of `kind` gives the next board: the common cards one more
// hint, the two starred kinds a winnable deal.
game::Reward RewardOf(int kind);
// The cleared panel's line that says a reward (its words are the content's).
const char* RewardLine(const game::Reward& r);
// The reward the last run won and no board has taken yet, from the store into the
// choice; a value no reward is stored as is logged and left alone.
void ReadStoredReward(rt::Runtime& rt);

class BonusOffer : public rt::Component {
 public:
  enum class Stage { Waiting, Dealt, Turning, Won };

  void Start() override;
  void Update() override;
  // Waits for input, for the cleared board or for the turning card (whose script says when).
  float QuietFor() const override;

  Stage stage() const { return stage_; }
  // The dealt card a tap at screen point `p` lands on, or -1.
  int CardAt(rt::Vec2 p) const;

 private:
  void Offer();
  void MakeRoom();
  bool DealDone() const;
  void Show(const char* path, bool on);

  BonusScript* cards_ = nullptr;
  Stage stage_ = Stage::Waiting;
  int chosen_ = -1;
};

}  // namespace bonus
