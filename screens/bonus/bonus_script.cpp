// BonusScript: deck shuffles, the deal from the pile to the row, and the card turns.
#include "screens/bonus/bonus_script.h"

#include <algorithm>

#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/runtime/runtime.h"

namespace bonus {

namespace {
// Deals four face-down cards from a shuffled deck, slides them from a pile into a row and turns
// the chosen one face up. BonusStart1 sets a round up in order: flags cleared, deck shuffled,
// cards made at the pile, slide timers started. Update then drives everything from countdown
// timers, where zero or less means idle. SelectCard arms the turn, and the end of the turn sets
// SeledCardOpened, which BonusOffer waits for before it reads the kind from the card's name.
const rt::Vec3 kFaceDown{90, 180, 0};
const rt::Vec3 kFaceUp{270, 180, 0};
}  // namespace

// A kind is its position in the list: {8, 4, 2, 1, 3, 2} gives eight 0s, four 1s and so on, 20
// cards in kind order until the first shuffle.
std::vector<int> BonusScript::Deck(std::initializer_list<int> countsPerKind) {
  std::vector<int> d;
  int kind = 0;
  for (int n : countsPerKind) {
    d.insert(d.end(), n, kind);
    ++kind;
  }
  return d;
}

// Tested from the widest ratio down, so the first match wins: 1080 by 1920 is 0.5625, which fails
// 0.63 and takes 0.15.
float BonusScript::OffsetForAspect(float ratio) {
  if (ratio >= 0.74f) return -0.015f;
  if (ratio >= 0.63f) return 0.03f;
  if (ratio >= 0.51f) return 0.15f;
  return 0.07f;
}

// A level other than 0 or 1 gets the third deck, so CreateTiles can still deal for a level that
// InitRandomCard refuses to shuffle.
std::vector<int>& BonusScript::DeckFor(int rel) {
  if (rel == 0) return TabDefInit1;
  if (rel == 1) return TabDefInit2;
  return TabDefInit3;
}

BonusCards& BonusScript::cards() { return runtime().State<BonusCards>(); }

void BonusScript::Start() {
  SelLevel = runtime().State<game::Choice>().SelLevel;
  const auto& d = runtime().device();
  // The cast comes before the division, as whole numbers would turn a portrait ratio into 0.
  const float ratio = d.screenHeight > 0 ? static_cast<float>(d.screenWidth) / d.screenHeight : 1.0f;
  ScreenOffsetY = OffsetForAspect(ratio);
}

float BonusScript::QuietFor() const {
  // The delay before a turn counts as busy too: no card moves yet, but Update has to count it
  // down.
  const bool sliding = std::any_of(childCubeObjMoveTime.begin(), childCubeObjMoveTime.end(), [](float t) { return t > 0; });
  return sliding || SeledDelayTime > 0 || SeledRotTime > 0 ? 0 : kAtRest;
}

void BonusScript::Update() {
  const float dt = runtime().deltaTime();
  MoveToNewPos(dt);
  UpdateRotateToForGround(dt);
}

void BonusScript::BonusStart1(const std::string&) {
  core::Log("BounsStart1 ....... ");
  // The flags live in state shared through the runtime, so an earlier round's result would
  // otherwise read as this round's.
  cards().SeledFlag = false;
  cards().SeledCardOpened = false;
  InitRandomCard(SelLevel);
  CreateTiles(SelLevel);
  SetatupMoveToNewPos();
}

void BonusScript::InitRandomCard(int rel) {
  const bool shuffled = rel >= 0 && rel <= 2;
  if (shuffled) {
    std::vector<int>& deck = DeckFor(rel);
    const int swaps = 200 + 100 * rel;
    const int n = static_cast<int>(deck.size());
    for (int s = 0; s < swaps; ++s) {
      const int a = runtime().random().Range(0, n);
      const int b = runtime().random().Range(0, n);
      std::swap(deck[a], deck[b]);
    }
  }
  core::Log("InitRandomCard " + std::to_string(rel));
  if (!shuffled) return;
  const std::vector<int>& deck = DeckFor(rel);
  for (int i = 0; i < 4; ++i) core::Log("InitRandomCard " + std::to_string(i) + " " + std::to_string(deck[i]));
}

void BonusScript::CreateTiles(int rel) {
  const std::vector<int>& deck = DeckFor(rel);
  const rt::Vec3 pile{MasterStepX * -0.25f, 0, ScreenOffsetY + MasterStepY * -1.65f};
  for (int i = 0; i < MaxActCard; ++i) {
    rt::Object* card = runtime().Instantiate(std::string("Bonus/") + CardOrgName[deck[i]], pile,
                                             core::EulerToQuat(kFaceDown));
    // Stored even when null, so SelectCard refuses a slot whose card could not be made.
    cards().tileObjects[i] = card;
    if (card) {
      card->SetLocalScale({1.75f, 1.75f, 0.6f});
      // The kind must stay the last field, since BonusOffer parses what follows the final
      // underscore: Bonus_1_2_4 is level 1, slot 2, kind 4.
      card->SetName("Bonus_" + std::to_string(rel) + "_" + std::to_string(i) + "_" + std::to_string(deck[i]));
    }
    // Centres the row on x = 0, right to left: slot 0 is at 3.75 steps, slot 3 at -3.75, with 2.5
    // steps between neighbours.
    const float x = MasterStepX * (((MaxActCard - i) * 5 - 5 - 9.5f) * 0.5f + 1);
    childCubeObjNewPos[i] = {x, 0, MasterStepY * 1.35f + ScreenOffsetY};
  }
}

void BonusScript::SetatupMoveToNewPos() {
  for (int i = 0; i < MaxActCard; ++i) childCubeObjMoveTime[i] = 0.5f;
}

// The longest slide is about 1.45 units, done in roughly 0.3 s at 5 units per second, so the 0.5 s
// timer outlasts it. BonusOffer takes no tap until these timers run out.
void BonusScript::MoveToNewPos(float dtime) {
  for (int i = 0; i < MaxActCard; ++i) {
    if (childCubeObjMoveTime[i] <= 0) continue;
    childCubeObjMoveTime[i] -= dtime;
    if (rt::Object* c = cards().tileObjects[i].get())
      c->SetPosition(core::MoveTowards(c->position(), childCubeObjNewPos[i], 5.0f * dtime));
  }
}

bool BonusScript::SelectCard(int index, float delay) {
  if (index < 0 || index >= MaxActCard || !cards().tileObjects[index]) return false;
  SeledCardObject = cards().tileObjects[index].get();
  SeledDelayTime = delay > 0 ? delay : 0.01f;  // a turn only starts from a running delay
  cards().SeledFlag = true;
  return true;
}

void BonusScript::UpdateRotateToForGround(float dtime) {
  if (SeledDelayTime > 0) {
    SeledDelayTime -= dtime;
    // The turn begins on the next frame, because this branch returns before any rotation.
    if (SeledDelayTime <= 0) SeledRotTime = 0.5f;
    return;
  }
  if (SeledRotTime <= 0) return;
  rt::Object* card = SeledCardObject.get();
  if (!card) {
    SeledRotTime = 0;  // the card went away: nothing to turn
    return;
  }
  SeledRotTime -= dtime;
  const float x = card->eulerAngles().x;
  // X runs from 90 down through 0 and on toward 270. In 0.5 s the card covers about 160 of the 180
  // degrees, so the snap below supplies the rest.
  if (x > 270 || x < 91) card->Rotate({-1, 0, 0}, 320.0f * dtime);
  if (SeledRotTime <= 0) {
    card->SetEulerAngles(kFaceUp);
    cards().SeledCardOpened = true;
  }
}

void BonusScript::StartToBackground() {
  for (int i = 0; i < MaxActCard; ++i) childCubeObjDelayBackTime[i] = 0.01f;
}

void BonusScript::UpdateRotateToBackGround(float dtime) {
  for (int i = 0; i < MaxActCard; ++i) {
    if (childCubeObjDelayBackTime[i] <= 0) continue;
    childCubeObjDelayBackTime[i] -= dtime;
    if (childCubeObjDelayBackTime[i] <= 0) childCubeObjRotateBackTime[i] = 0.5f;
  }
  for (int i = 0; i < MaxActCard; ++i) {
    if (childCubeObjRotateBackTime[i] <= 0) continue;
    childCubeObjRotateBackTime[i] -= dtime;
    rt::Object* c = cards().tileObjects[i].get();
    if (!c) continue;
    if (childCubeObjRotateBackTime[i] <= 0) {
      c->SetEulerAngles(kFaceDown);
    } else {
      core::Log("UpdateRotateToBackGround " + std::to_string(i));
      c->Rotate({1, 0, 0}, 400.0f * dtime);
    }
  }
}

}  // namespace bonus
