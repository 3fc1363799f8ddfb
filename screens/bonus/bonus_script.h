// The bonus round: four face-down cards dealt from the level's deck; one can be turned face up.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/runtime/object.h"

namespace bonus {

// Card kinds 0..5 and their resources under "Bonus/".
inline constexpr std::array<const char*, 6> CardOrgName = {"BonusCard01", "BonusCard02", "BonusCard03",
                                                          "BonusCard04", "BonusCard10", "BonusCard20"};

// The round's dealt cards and its result, shared by every bonus script of one game.
struct BonusCards {
  std::array<rt::ObjectRef, 5> tileObjects;
  bool SeledCardOpened = false;
  bool SeledFlag = false;
};

class BonusScript : public rt::Component {
 public:
  static constexpr int MaxActCard = 4;
  static constexpr float MasterStepX = 0.228f;
  static constexpr float MasterStepY = 0.375f;

  // Decks by level; a shuffle permutes in place, so a round starts where the last one left off.
  std::vector<int> TabDefInit1 = Deck({8, 4, 2, 1, 3, 2});
  std::vector<int> TabDefInit2 = Deck({10, 5, 3, 1, 2, 2});
  std::vector<int> TabDefInit3 = Deck({13, 6, 3, 1, 2, 2});

  float ScreenOffsetY = 0;
  int SelLevel = 0;

  std::array<rt::Vec3, 5> childCubeObjNewPos{};
  std::array<float, 5> childCubeObjMoveTime{};
  std::array<float, 5> childCubeObjDelayBackTime{};
  std::array<float, 5> childCubeObjRotateBackTime{};

  rt::ObjectRef SeledCardObject;
  float SeledDelayTime = 0;
  float SeledRotTime = 0;
  // This game's cards (kept by the runtime).
  BonusCards& cards();

  void Start() override;
  void Update() override;
  // At rest with no card sliding or turning.
  float QuietFor() const override;

  // Starts a round; the text is not used.
  void BonusStart1(const std::string& str = "");
  void InitRandomCard(int rel);
  void CreateTiles(int rel);
  void SetatupMoveToNewPos();
  void MoveToNewPos(float dtime);
  void UpdateRotateToForGround(float dtime);
  void StartToBackground();
  void UpdateRotateToBackGround(float dtime);
  // The selection step the round needs: turn dealt card `index` face up after `delay` seconds.
  // False (and nothing changes) when there is no such card.
  bool SelectCard(int index, float delay);

  // Depth offset of the row for a screen aspect ratio (width / height).
  static float OffsetForAspect(float ratio);
  std::vector<int>& DeckFor(int rel);

 private:
  static std::vector<int> Deck(std::initializer_list<int> countsPerKind);
};

}  // namespace bonus
