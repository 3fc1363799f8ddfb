// BonusOffer: the bonus round once the cleared panel is up, the tap that picks a card, and the reward it leaves.
#include "screens/bonus/bonus_offer.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/runtime/physics.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"
#include "screens/bonus/bonus_script.h"

namespace bonus {
namespace {
constexpr const char* kPanel = "FinalPanel/FinalPass";
constexpr const char* kCaption = "FinalPanel/FinalPass/Canvas/BonusCaption";
constexpr const char* kWonHint = "FinalPanel/FinalPass/Canvas/BonusRewardHint";
constexpr const char* kWonWinnable = "FinalPanel/FinalPass/Canvas/BonusRewardWinnable";
// A short pause between the tap and the turn, as the board's flips have.
constexpr float kTurnDelay = 0.1f;
// The card's depth on the board: its picture's 0.3 at the round's scale of 1.75.
constexpr float kCardDepth = 0.3f * 1.75f;
// Canvas units kept free between the row and the panel's frame.
constexpr float kRoom = 24;
}  // namespace

game::Reward RewardOf(int kind) {
  game::Reward r;
  if (kind >= 4) {
    r.winnableDeal = true;
  } else {
    r.extraHints = 1;
  }
  return r;
}

const char* RewardLine(const game::Reward& r) { return r.winnableDeal ? kWonWinnable : kWonHint; }

void ReadStoredReward(rt::Runtime& rt) {
  const rt::KeyValueStore& store = rt.store();
  if (!store.HasKey(game::kStoredRewardKey)) return;
  // A whole number is asked for; a fraction or text reads as the default, which no reward has.
  const int code = store.GetInt(game::kStoredRewardKey, -1);
  game::Reward r;
  if (!game::RewardFromStoredCode(code, &r)) {
    core::Log(std::string("Stored ") + game::kStoredRewardKey + " is not 0, 1 or 2; no bonus for the next board");
    return;
  }
  rt.State<game::Choice>().NextReward = r;
}

void BonusOffer::Start() {
  cards_ = gameObject()->GetComponent<BonusScript>();
  if (!cards_) core::Log("BonusOffer: no BonusScript beside it, no bonus round");
  for (const char* path : {kCaption, kWonHint, kWonWinnable})
    if (rt::Object* o = runtime().Find(path)) o->SetActive(false);
}

void BonusOffer::Show(const char* path, bool on) {
  if (rt::Object* o = runtime().Find(path)) o->SetActive(on);
}

void BonusOffer::Offer() {
  core::Log("Bonus round offered");
  cards_->BonusStart1();
  MakeRoom();
  Show(kCaption, true);
  runtime().State<game::Round>().BonusOffered = true;
  stage_ = Stage::Dealt;
}

// The cards lie on the board, under the panel's canvas: the board's ground goes, the
// panel stands below the row (shrunk if the room to the shelf is short), its shade
// goes, and the lines sit above the row.
void BonusOffer::MakeRoom() {
  rt::Runtime& r = runtime();
  rt::Camera* cam = r.mainCamera();
  rt::Object* canvas = r.Find(std::string(kPanel) + "/Canvas");
  rt::Object* frame = r.Find(std::string(kPanel) + "/Canvas/FrameImage");
  rt::Rect box;
  float scale = 1;
  const float w = static_cast<float>(r.screenWidth()), h = static_cast<float>(r.screenHeight());
  if (!cam || !canvas || !frame || !rt::ComputeUIRect(*frame, w, h, &box, &scale) || scale <= 0) return;
  // The row's top and bottom edges on the screen, from the slots and the card's depth.
  const rt::Vec3 slot = cards_->childCubeObjNewPos[0];
  const float depth = 0.5f * kCardDepth;
  const float top = cam->WorldToScreenPoint(slot + rt::Vec3(0, 0, depth)).y;
  const float bottom = cam->WorldToScreenPoint(slot - rt::Vec3(0, 0, depth)).y;
  // The cleared board's ground would cover cards lying at its height.
  if (rt::Object* ground = r.Find("FrameGroup")) ground->SetActive(false);
  if (rt::Object* shade = canvas->Find("Shade")) shade->SetActive(false);
  const game::Round& round = r.State<game::Round>();
  const float below = std::max(round.PanelTop, bottom + kRoom * scale);
  const float shelf = round.PanelBottom > 0 ? round.PanelBottom : h;
  rt::FitBetween(*canvas, *frame, {1080, 1920}, below, shelf, w, h);
  rt::ComputeUIRect(*frame, w, h, &box, &scale);
  for (const char* line : {kCaption, kWonHint, kWonWinnable})
    if (rt::Object* o = r.Find(line))
      if (auto* t = o->GetComponent<rt::RectTransform>()) t->anchoredPosition.y = (top - 0.5f * h) / scale - kRoom - 40;
}

bool BonusOffer::DealDone() const {
  for (int i = 0; i < BonusScript::MaxActCard; ++i)
    if (cards_->childCubeObjMoveTime[i] > 0) return false;
  return true;
}

int BonusOffer::CardAt(rt::Vec2 p) const {
  rt::Camera* cam = runtime().mainCamera();
  rt::RaycastHit hit;
  if (!cam || !rt::Raycast(runtime(), cam->ScreenPointToRay(p), 100.0f, &hit) || !hit.object) return -1;
  // Card objects are named "Bonus_" level "_" index "_" kind.
  for (int i = 0; i < BonusScript::MaxActCard; ++i)
    if (cards_->cards().tileObjects[i].get() == hit.object) return i;
  return -1;
}

void BonusOffer::Update() {
  if (!cards_) return;
  rt::Runtime& r = runtime();
  switch (stage_) {
    case Stage::Waiting: {
      // Only a cleared board earns a round; a lost one never shows this panel.
      // The panel is looked up only once the board is cleared: not every frame of the game.
      if (!r.State<game::Choice>().BonusRound || r.State<game::Round>().FinalFlag != 1) break;
      const rt::Object* panel = r.Find(kPanel);
      if (panel && panel->activeInHierarchy()) Offer();
      break;
    }
    case Stage::Dealt: {
      if (!r.input().pointerDown || !DealDone()) break;
      const int i = CardAt(r.input().pointerPosition);
      if (i < 0 || !cards_->SelectCard(i, kTurnDelay)) break;
      chosen_ = i;
      core::Log("Bonus card " + std::to_string(i) + " chosen");
      stage_ = Stage::Turning;
      break;
    }
    case Stage::Turning: {
      if (!cards_->cards().SeledCardOpened) break;
      const rt::Object* card = cards_->cards().tileObjects[chosen_].get();
      if (!card) {
        stage_ = Stage::Won;  // the card went away: nothing to read
        break;
      }
      const std::string& name = card->name();
      const int kind = std::atoi(name.substr(name.rfind('_') + 1).c_str());
      const game::Reward reward = RewardOf(kind);
      r.State<game::Choice>().NextReward = reward;
      // Kept until the next board takes it, so quitting first does not lose it.
      r.store().SetInt(game::kStoredRewardKey, game::StoredRewardCode(reward));
      r.State<game::Round>().BonusCard = chosen_;
      r.State<game::Round>().BonusKind = kind;
      core::Log("Bonus card kind " + std::to_string(kind) + (reward.winnableDeal ? ": a winnable deal" : ": one more hint"));
      Show(kCaption, false);
      Show(RewardLine(reward), true);
      stage_ = Stage::Won;
      break;
    }
    case Stage::Won:
      break;
  }
}

float BonusOffer::QuietFor() const {
  if (stage_ == Stage::Turning) return 0;
  if (stage_ == Stage::Waiting && runtime().State<game::Round>().FinalFlag == 1) return 0;
  return kAtRest;
}

}  // namespace bonus
