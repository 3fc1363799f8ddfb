// Play controller: scene set-up, the per-frame step machine, the game clock and quit.
#include "board_view/board_component.h"
#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/core/timetext.h"
#include "engine/runtime/runtime.h"

#include <cmath>

namespace play {

namespace {
// Past this the runtime clock is no longer trusted to be fine enough; the
// clock goes on by adding frame times instead.
constexpr float kClockLimit = 6000.0f;
}  // namespace

float FieldOfViewFor(float rateWH, bool easyBoard) {
  if (rateWH > 0.74f) return easyBoard ? 24.0f : 30.0f;
  if (rateWH > 0.61f) return easyBoard ? 25.0f : 32.0f;
  if (rateWH > 0.54f) return easyBoard ? 27.0f : 35.0f;
  return easyBoard ? 32.5f : 42.0f;
}

std::string LevelName(int selDiff, int selLevel) {
  if (selDiff != 0) return "R-" + std::to_string(selLevel + 1);
  return selLevel != 0 ? "Hard" : "Easy";
}

void PlayController::Start() {
  rt::Runtime& r = runtime();
  auto& choice = r.State<game::Choice>();
  auto& round = r.State<game::Round>();
  CubeManager = r.Find("Scripts");
  RateWH = r.screenHeight() != 0 ? static_cast<float>(r.screenWidth()) / static_cast<float>(r.screenHeight()) : 0.0f;
  SelLevel = choice.SelLevel;
  SelDiff = choice.SelDiff;
  SelStyle = choice.SelStyle;
  r.State<game::AdRequests>().BannerViewCloseFlag = true;

  ReadSetting();
  InitMenuDialog();
  InitFinalDialog();
  InitGameOverDialog();
  // The scene's art follows the theme; the re-skins are the one place that knows it.
  ChangeBackSprite();
  ChangeMenuPanelSprite();
  ChangeFinalPanelSprite();

  if (rt::Camera* cam = r.mainCamera()) {
    if (RateWH > 0.74f) {
      core::Vec3 p = cam->gameObject()->position();
      p.y -= 0.1f;
      cam->gameObject()->SetPosition(p);
    }
    cam->fieldOfView = FieldOfViewFor(RateWH, EasyBoard());
  }
  r.input().multiTouchEnabled = false;

  // What the last board's bonus card won is this board's to use, once.
  round.reward = choice.NextReward;
  choice.NextReward = {};
  rt::KeyValueStore& store = r.store();
  if (store.HasKey(game::kStoredRewardKey) && store.GetInt(game::kStoredRewardKey, -1) != 0)
    store.SetInt(game::kStoredRewardKey, 0);
  choice.ReshuffleCount = 0;
  choice.HintCount = (EasyBoard() ? 3 : 1) + round.reward.extraHints;
  Gravity = board_view::GravityFor(choice);

  CurrentRunTime = 0;
  ReadRecord(SelDiff, SelLevel);
  SetHintValue();
  ShowBonusNote();
  SelLevelName = LevelName(SelDiff, SelLevel);

  ChangeSettingFlag = false;
  GameOverType = 0;
  KeyBusyTime = 3.0f;
  round.FinalFlag = 0;
  round.ReadyRunFlag = false;
  round.Clock = 0;
  round.Paused = false;
  round.UndoSteps = 0;
  round.UndoUsed = false;
  round.CursorX = round.CursorY = -1;
  round.BonusOffered = false;
  round.BonusCard = round.BonusKind = -1;
  r.SetSoundsHeld(false);
  RunStep = PlayStep::Begin;
}

void PlayController::Update() {
  const float dt = runtime().deltaTime();
  auto& play = runtime().State<game::Round>();
  TakeKeys();
  heldThisFrame_ = heldLastFrame_;

  if (GameOverType == 0 && StartRunFlag) {
    if (play.FinalFlag == 1) {
      GameOverType = 200;
      RunStep = PlayStep::Cleared;
      return;
    }
    if (play.FinalFlag == 2) {
      GameOverType = 100;
      RunStep = PlayStep::Lost;
      return;
    }
    if (!heldThisFrame_) CurrentRunTime += dt;
  }
  // A frame that began paused or under a promotion is not the player's time: the
  // clock's start moves on with it (also in the frame the clock starts).
  if (GameOverType == 0 && heldThisFrame_) StartRunTime += dt;
  if (play.Paused) return;  // the steps and their countdowns wait with the board

  // Each stops at its first negative value.
  for (float* t : {&CheckRayTime, &KeyBusyTime, &ReshuffleBusyTime, &StepCount})
    if (*t >= 0) *t -= dt;

  RunStepMachine();
}

void PlayController::RunStepMachine() {
  auto& round = runtime().State<game::Round>();
  auto& ads = runtime().State<game::AdRequests>();
  const bool runOut = StepCount <= 0;
  switch (RunStep) {
    case PlayStep::Begin:
      GameOverType = 0;
      StepCount = 16.5f;
      RunStep = PlayStep::WaitForDeal;
      break;
    case PlayStep::WaitForDeal:
      if (round.ReadyRunFlag || runOut) {
        StepCount = -0.1f;
        RunStep = PlayStep::CountIn;
      }
      break;
    case PlayStep::CountIn:
      if (runOut) {
        core::Log("Start..");
        StartRunFlag = true;
        GameOverType = 0;
        StepCount = -1.0f;
        RunStep = PlayStep::Playing;
      }
      break;
    case PlayStep::Cleared:
      StepCount = 0.1f;
      RunStep = PlayStep::ClearedPause;
      break;
    case PlayStep::ClearedPause:
      if (runOut) {
        GameOverType = 201;
        StepCount = 3.0f;
        RunStep = PlayStep::ClearedPraise;
      }
      break;
    case PlayStep::ClearedPraise:
      if (runOut) {
        StepCount = 0.1f;
        RunStep = PlayStep::ClearedRecord;
      }
      break;
    case PlayStep::ClearedRecord:
      if (runOut) {
        WriteRecord(SelDiff, SelLevel);
        ReadRecord(SelDiff, SelLevel);
        ads.BannerViewReloadFlag = true;
        ads.BannerOnTop = true;
        ads.BannerEdgeGap = TopBarHeight();
        round.PlayAudioIndex = 3;
        ShowFinalPanel();
        GameOverType = 290;
        CreateExpFinal();
        StepCount = 0.5f;
        RunStep = PlayStep::ClearedPanel;
      }
      break;
    case PlayStep::ClearedPanel:
      if (runOut) {
        GameOverType = 290;
        StepCount = 0.5f;
        RunStep = PlayStep::ClearedWaiting;
      }
      break;
    case PlayStep::Lost:
      StepCount = 3.0f;
      RunStep = PlayStep::LostPause;
      break;
    case PlayStep::LostPause:
      if (runOut) {
        RunStep = PlayStep::LostWaiting;
        runtime().store().Checkpoint();  // every finished game leaves its writes in the main file
        round.PlayAudioIndex = 2;
        ads.BannerViewReloadFlag = true;
        ads.BannerOnTop = true;
        ads.BannerEdgeGap = TopBarHeight();
        ShowGameOverPanel();
      }
      break;
    default:  // Playing, ClearedWaiting, LostWaiting: waiting for the player to leave
      break;
  }
}

void PlayController::UpdateClock() {
  float elapsed = runtime().time() - StartRunTime;
  if (elapsed < kClockLimit)
    CurrentRunTime = elapsed;
  else
    elapsed = CurrentRunTime;
  FinalTimeFormatted = clockText_.Of(elapsed);
  // The shown second moves on when the clock, rounded to the millisecond, reaches the next one.
  const double next = std::floor(std::round(static_cast<double>(elapsed) * 1000.0) / 1000.0) + 1.0 - 0.0005;
  runtime().WantFrameAt(runtime().time() + static_cast<float>(next - elapsed));
}

float PlayController::QuietFor() const {
  const auto& round = runtime().State<game::Round>();
  const bool waiting = RunStep == PlayStep::Playing || RunStep == PlayStep::ClearedWaiting ||
                       RunStep == PlayStep::LostWaiting;
  if (!waiting || pausePending_ || (GameOverType == 0 && round.FinalFlag != 0)) return 0;
  for (float t : {CheckRayTime, KeyBusyTime, ReshuffleBusyTime, StepCount})
    if (t >= 0) return 0;
  return kAtRest;
}

void PlayController::OnApplicationQuit() {
  OnButtonHome();
  core::Log("Application ending after " + core::FloatText(runtime().time()) + " seconds");
}

}  // namespace play
