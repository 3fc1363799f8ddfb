// The board component on "Scripts": drives the tile objects, taps, hint, path and sounds over the board model.
#pragma once
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_model.h"
#include "game/state.h"
#include "engine/runtime/assets.h"
#include "engine/runtime/object.h"
#include "engine/runtime/render.h"

namespace board_view {

using Clip = std::shared_ptr<rt::AudioClip>;

// The opening's steps, from the mole rising to the dealt board.
enum class OpeningStep { None = 0, MoleRises = 100, MoleLooks = 101, MoleDucks = 102, HideMole = 200, Settle = 201, Deal = 202, Dealt = 203 };

// Where the chosen board's tiles fall: --gravity when given, else none with the
// Falling tiles switch off, else down on Easy and Hard and, on the random boards,
// down, left, up, right by their number.
board::Gravity GravityFor(const game::Choice& choice);

class BoardComponent : public rt::Component, public board::BoardObjects {
 public:
  static constexpr int AniObjMax = 10;
  static constexpr int MoundMax = 500;
  // Flip turns only look at the first tiles.
  static constexpr int FlipTiles = 300;

  // Plays on the runtime's board state, random source, choice and round.
  explicit BoardComponent(rt::Runtime& rt);

  void Awake() override;
  void Start() override;
  void Update() override;
  // At rest once dealt with nothing moving, shown for a time or counting down.
  float QuietFor() const override;

  // --- Driver
  void DealBoard();
  // Rules, grids and the model's timers (BusyTime, MoveTime, TrackPos...).
  board::BoardModel board;
  game::Choice& choice;
  game::Round& round;
  // Loaded instead of the selected level when not empty (tests and tools).
  std::string LayoutOverride;

  OpeningStep RunStep = OpeningStep::None;
  float StepTime = 0;
  float AllObjRotateTime = 0;
  int selectedCount = 0;
  bool SoundBusy = false;
  rt::Animator* anim = nullptr;

  // --- Sounds; the clips are assigned by the scene
  Clip pendingClip;  // pending board clip
  Clip AudioPaired, AudioSelect, AudioReshuffle, AudioFinal, AudioGameOver, AudioGood, AudioStart, AudioShakeDown,
      AudioGroundhogUp, AudioGroundhogDown;
  void PlayPendingClip();

  // --- Tiles
  void CreateTiles(int red, int rel);
  void CreateSelectionMarks();
  void ChangeSprite(rt::Object* obj, int rei);
  void ChangeMaterial(rt::Object* obj, int rem);
  void MoveRandom();
  void FixedAllObject();
  rt::Object* TileObject(int t) const;
  // The tile object standing on cell (x, y), or null.
  rt::Object* TileAt(int x, int y) const;

  std::array<rt::ObjectRef, board::kTileSlots> tileObjects;
  rt::ObjectRef selectionMark0, selectionMark1;
  rt::ObjectRef MastGroup, FrameGroup;
  core::Quat quatAng = core::kIdentity;

  static const std::array<std::string_view, 40> TabDefFruitSpritesName;
  static const std::array<std::string_view, 34> TabDefMaterialsMahjongName;
  static const std::array<std::string_view, 34> TabDefMahjongSpritesName;
  static const std::array<std::string_view, 34> TabDefXmasSpritesName;
  static const std::array<std::string_view, 36> TabDefMaterialsDessertName;

  // --- Line shifts, with this component moving the objects
  void ShiftDownLineStartup(int rex, int rey) { board.ShiftDownLineStartup(rex, rey, *this); }
  void ShiftUpLineStartup(int rex, int rey) { board.ShiftUpLineStartup(rex, rey, *this); }
  void ShiftLeftLineStartup(int rex, int rey) { board.ShiftLeftLineStartup(rex, rey, *this); }
  void ShiftRightLineStartup(int rex, int rey) { board.ShiftRightLineStartup(rex, rey, *this); }
  void ShiftDownStartup(int rei) { board.ShiftDownStartup(rei, *this); }
  int CheckHLineEmpty() const { return board.CheckHLineEmpty(); }

  // --- Selection and pairing
  void OnTileTapped(rt::Object* obj);
  bool ReadTappedCell(const std::string& str);
  void ShowSelectionMark0(core::Vec3 pos, core::Vec3 rot = {});
  void ShowSelectionMark1(core::Vec3 pos, core::Vec3 rot = {});
  void HideSelectionMark0(int rei = 0);
  void HideSelectionMark1(int rei = 0);
  void CreateExp(core::Vec3 pos);
  void CreateExp1(core::Vec3 pos);

  std::string firstSelectedName;
  core::Vec3 selectedPos0{0}, selectedPos1{0};
  int TouchLocXR = 0, TouchLocYR = 0;
  int TouchLocX0 = 0, TouchLocY0 = 0;
  int TouchLocX1 = 0, TouchLocY1 = 0;
  rt::ObjectRef selectEffect0, selectEffect1;

  // --- Undo: the board value before each removed pair, with the selection of that moment
  struct UndoStep {
    board::Board value;
    int pairs = 0;  // the published pair count
    int selectedX = 0, selectedY = 0;  // the pair's first tile, selected then
    std::vector<board::Pair> hintPlan;  // the clearing order the hint followed
  };
  // A deque: each step holds a whole board, which a growing vector would copy again.
  std::deque<UndoStep> undoSteps;
  // Puts the last removed pair back: grids, counts and selection as they were.
  void Undo();
  // Re-creates, moves and renames the tile objects to match the board value.
  void MatchTilesToBoard();

  // --- Responses: the shake of a refused pair and the keyboard cursor
  void ShakeTiles(rt::Object* a, rt::Object* b);
  void UpdateShake(float dt);
  // Taps the tile under the cursor (round.CursorX, round.CursorY), if there is one.
  void TapCursor();
  void UpdateCursor();
  Clip AudioNoPair;
  std::array<rt::ObjectRef, 2> shakeTiles;
  std::array<core::Vec3, 2> shakeHome{};
  float shakeTime = 0;
  rt::ObjectRef cursorMarker;

  // --- Removal animation
  void InitAniObjStatus();
  void CreateRemoveStatus(rt::Object* gobj, int rei);
  void UpdateAniObject(float dtime);

  std::array<rt::ObjectRef, AniObjMax> AniObjObject;
  std::array<core::Vec3, AniObjMax> AniObjNewPos{};
  std::array<int, AniObjMax> AniObjStatus{};
  std::array<float, AniObjMax> AniObjTime{};
  std::array<int, AniObjMax> AniObjArrow{};

  // --- Path drawing
  void DrawMound(int type);
  void DrawLine(int type) { DrawMound(type); }
  int DrawMoundSegment(core::Vec3 pos0, core::Vec3 pos1, int count, float step);
  void UpdateMount(float dtime);
  void CheckDrawLine() {}  // nothing ever sets the line objects it would clear

  rt::ObjectRef MoundGroup;
  std::array<rt::ObjectRef, MoundMax> MoundObject;
  std::array<float, MoundMax> MoundTime{};
  int MoundCount = 0;
  float MoundAllTime = 0;

  // --- Hint and reshuffle
  void SetHint(int rei);
  void UpdateShowHint(float dtime);
  void SetHintLine();
  void SetReshuffle(int rei);

  // With winnable deals: the clearing order the hint follows, and whether the
  // board has been said to be past clearing.
  std::vector<board::Pair> hintPlan;
  bool saidUnclearable = false;
  // Points the hint's pair (enPairHit...) at the next pair of a clearing order.
  void FollowClearingOrder();
  // The player took `taken`: when it is the order's next pair, the order moves on.
  void TakeFromHintPlan(const board::Pair& taken);

  rt::ObjectRef hintArrow0, hintArrow1;
  int ShowHintStep = 0;
  float ShowHintStepTime = 0;
  std::array<core::Vec3, 2> ShowHintOrgPos{};
  std::array<core::Vec3, 2> ShowHintNewPos{};

  // --- Flip
  void StartToForground();
  void UpdateRotateToForGround(float dtime);
  void StartToBackground();
  void UpdateRotateToBackGround(float dtime);

  // --- What the model asks of the objects
  void OnGroundCreated(int x, int y, int code) override;
  void OnObstacleCreated(int x, int y) override;
  void OnTileCreated(int i, int x, int y, int picture, core::Vec3 pos) override;
  void OnTilePlaced(int t, int x, int y, core::Vec3 pos, bool visible) override;
  void OnTileShifted(int t, int x, int y, bool setVisibility, bool visible) override;
  core::Vec3 TilePosition(const board::BoardModel& model, int t) override;
  float TileRotationX(int t) override;
  void OnTileRotationSet(int t, core::Vec3 euler) override;

 private:
  void RunOpening();
  void RegisterMessages();
  void RemovePair();
  void NewSelection(const std::string& name, core::Vec3 tilePos, core::Vec3 facePos);
  void PlayClip(const Clip& clip, float volume);
  // Creates a resource with quatAng set to `euler` for the call, as every creation does.
  rt::Object* Spawn(const std::string& path, core::Vec3 pos, core::Vec3 euler, rt::Object* parent);
  // Destroys the live children of `group`; true if there were any.
  static bool DestroyChildren(rt::Object* group);
  // Every cell holding a tile with a slot, rows up to maxY, columns up to maxX.
  void ForEachTileCell(const std::function<void(int x, int y, int t)>& fn) const;
  static void MoveTowards(rt::Object* obj, core::Vec3 target, float maxStep);
  void PlaceHintArrow(int arrow, int x, int y);
  void DestroyHintArrows();
};

}  // namespace board_view
