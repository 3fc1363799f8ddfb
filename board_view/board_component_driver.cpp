// The board's life: creation, screen start, the opening steps, level set-up and the frame routine.
#include <algorithm>
#include <variant>

#include "board_view/board_component.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace board_view {

BoardComponent::BoardComponent(rt::Runtime& rt)
    : board(rt.State<board::BoardState>(), rt.random()),
      choice(rt.State<game::Choice>()),
      round(rt.State<game::Round>()) {
  RegisterMessages();
}

board::Gravity GravityFor(const game::Choice& c) {
  if (c.GravityOverride >= 0 && c.GravityOverride <= static_cast<int>(board::Gravity::Right))
    return static_cast<board::Gravity>(c.GravityOverride);
  if (!c.FallingTiles) return board::Gravity::None;
  if (c.SelDiff == 0) return board::Gravity::Down;
  // Each random board falls its own way, so the sixteen play differently.
  constexpr board::Gravity kCycle[] = {board::Gravity::Down, board::Gravity::Left, board::Gravity::Up,
                                       board::Gravity::Right};
  return kCycle[((c.SelLevel % 4) + 4) % 4];
}

void BoardComponent::RegisterMessages() {
  OnMessage("SeledObject", [this](const rt::MessageArg& arg) {
    if (auto* obj = std::get_if<rt::Object*>(&arg)) {
      OnTileTapped(*obj);
    } else {
      core::Log("SeledObject: the message carries no object, tap ignored");
    }
  });
  // The int is not read; any argument asks for the action.
  OnMessage("SetHint", [this](const rt::MessageArg&) { SetHint(0); });
  OnMessage("SetReshuffle", [this](const rt::MessageArg&) { SetReshuffle(0); });
  OnMessage("Undo", [this](const rt::MessageArg&) { Undo(); });
  OnMessage("TapCursor", [this](const rt::MessageArg&) { TapCursor(); });
}

void BoardComponent::Awake() {
  for (auto& t : tileObjects) t.reset();
  board.childCubeObjRotateTime.fill(0);
  board.childCubeObjDelayTime.fill(0);
  board.childCubeObjRotateBackTime.fill(0);
  board.childCubeObjDelayBackTime.fill(0);
  // Fresh grids: a new play screen never sees the cells of the last one.
  board.AllocateGrids();
  board.childCubeObjOrgPos.fill(core::Vec3(0));
  board.childCubeObjNewPos.fill(core::Vec3(0));
  board.childCubeObjSpeed.fill(0);
  board.childCubeObjDistance.fill(0);

  rt::Object* root = gameObject();
  // The top object under the scene root carries the opening's controller.
  while (root->parent() && root->parent()->parent()) root = root->parent();
  anim = root->GetComponent<rt::Animator>();
  if (!anim) core::Log("MakeCube: no animation controller on " + root->name() + ", the opening shows nothing");
  if (!gameObject()->GetComponent<rt::AudioSource>()) gameObject()->AddComponent<rt::AudioSource>();
}

void BoardComponent::Start() {
  board.ComputeScreenOffset(runtime().screenWidth(), runtime().screenHeight());
  board.CleanMem();
  MoundGroup = runtime().Find("MoundGroup");
  if (!MoundGroup) {
    // Pieces need a parent to be cleared together.
    core::Log("MakeCube: no MoundGroup in the scene, making one");
    MoundGroup = runtime().CreateObject("MoundGroup");
  }
  board.BusyTime = 0;
  selectedCount = 0;
  SoundBusy = false;
  InitAniObjStatus();
  RunStep = OpeningStep::MoleRises;
  if (anim) anim->SetTrigger("AnimStart");
}

void BoardComponent::DealBoard() {
  board.SelLevel = choice.SelLevel;
  board.SelDiff = choice.SelDiff;
  board.SelStyle = choice.SelStyle;
  // A hint left running on the last board would lock the Hint button here.
  round.ShowHintTime = 0;
  board.ResetTileGrid();
  if (LayoutOverride.empty()) {
    board.CopyLevelBuffer0(board.SelLevel);
  } else {
    board.CopyLevelString(LayoutOverride, board.SelLevel);
  }
  board.MasterScale = 1.0f;
  // A bonus card may have won this board a winnable deal.
  board.winnableDeal = choice.WinnableDeals || round.reward.winnableDeal;
  board.Value().gravity = GravityFor(choice);
  board.InitData();
  round.CardAmount = board.Value().tileCount;
  CreateTiles(0, 0);
  CreateSelectionMarks();
  board.RandomStartup(*this);
  hintPlan = board.winnableOrder;
  saidUnclearable = false;
  undoSteps.clear();
  round.UndoSteps = 0;
  // Only published: a dead first deal ends nothing.
  round.removablePairs = board.CountRemovablePairs();
}

void BoardComponent::RunOpening() {
  const bool waiting = StepTime > 0;
  switch (RunStep) {
    case OpeningStep::MoleRises:
      if (anim) anim->SetTrigger("AnimStart");
      StepTime = 1.2f;
      RunStep = OpeningStep::MoleLooks;
      break;
    case OpeningStep::MoleLooks:
      if (waiting) break;
      pendingClip = AudioGroundhogUp;
      StepTime = 2.3f;
      RunStep = OpeningStep::MoleDucks;
      break;
    case OpeningStep::MoleDucks:
      if (waiting) break;
      pendingClip = AudioGroundhogDown;
      StepTime = 1.5f;
      RunStep = OpeningStep::HideMole;
      break;
    case OpeningStep::HideMole:
      if (waiting) break;
      StepTime = 0.5f;
      if (rt::Object* group = runtime().Find("AnimGroup")) group->SetActive(false);
      RunStep = OpeningStep::Settle;
      break;
    case OpeningStep::Settle:
      if (waiting) break;
      RunStep = OpeningStep::Deal;
      break;
    case OpeningStep::Deal:
      pendingClip = AudioStart;
      DealBoard();
      RunStep = OpeningStep::Dealt;
      break;
    default:
      break;
  }
}

void BoardComponent::Update() {
  const float dt = runtime().deltaTime();
  auto& g = board.State();
  UpdateCursor();
  if (round.Paused) return;  // everything on the board waits with the clock
  UpdateShake(dt);
  UpdateAniObject(dt);
  PlayPendingClip();
  if (StepTime >= 0) StepTime -= dt;
  RunOpening();
  MoveRandom();
  CheckDrawLine();
  UpdateMount(dt);
  UpdateShowHint(dt);

  if (board.StartCheckEnPairAmountTime > 0) {
    board.StartCheckEnPairAmountTime -= dt;
    if (board.StartCheckEnPairAmountTime <= 0) {
      const int n = board.CountRemovablePairs();
      round.removablePairs = n;
      if (g.Board.StatusFromCount(n) == board::Outcome::NoPairLeft) {
        HideSelectionMark0(0);
        HideSelectionMark1(0);
        selectedCount = 0;
        board.BusyTime = 1.5f;
        round.FinalFlag = 2;
        return;  // the lost board keeps its full 1.5 s
      }
    }
  }
  if (AllObjRotateTime > 0) AllObjRotateTime -= dt;
  if (board.BusyTime > 0) board.BusyTime -= dt;
}

float BoardComponent::QuietFor() const {
  if (round.Paused) return kAtRest;
  // With sound off a clip stays pending until it is switched on, which input does.
  const bool clipDue = choice.SelSoundFlag && (pendingClip || round.PlayAudioIndex != 0);
  const bool removing = std::any_of(AniObjStatus.begin(), AniObjStatus.end(), [](int s) { return s != 0; });
  const bool busy = RunStep != OpeningStep::Dealt || clipDue || removing || shakeTime > 0 || board.MoveTime > 0 ||
                    MoundAllTime > 0 || MoundCount > 0 || ShowHintStep != 0 || board.StartCheckEnPairAmountTime > 0 ||
                    AllObjRotateTime > 0 || board.BusyTime > 0;
  return busy ? 0 : kAtRest;
}

}  // namespace board_view
