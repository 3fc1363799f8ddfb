// The play screen's controller: set-up, step machine, clock, records, HUD and buttons.
#pragma once
#include <string>

#include "board/board.h"
#include "engine/core/timetext.h"
#include "engine/runtime/camera.h"
#include "engine/runtime/object.h"
#include "engine/runtime/physics.h"

namespace rt {
class UIText;
}

namespace play {

// Vertical field of view in degrees for a screen aspect (width / height).
float FieldOfViewFor(float rateWH, bool easyBoard);
// The level's name in the HUD: "Easy", "Hard" or "R-1".."R-16".
std::string LevelName(int selDiff, int selLevel);
// Store keys of one board's record; games with falling tiles keep theirs apart,
// one record per board and direction ("FallRecordTime1_4_left").
std::string RecordTimeKey(int selDiff, int selLevel, board::Gravity gravity = board::Gravity::None);
std::string RecordCountKey(int selDiff, int selLevel, board::Gravity gravity = board::Gravity::None);
// Whether a clear in `runTime` seconds replaces the stored best `best`;
// a best under 10 s counts as none.
bool ReplacesBest(float runTime, float best);

// A UI text found by path; empty when the object is missing or gone.
// The play screen's steps; the numbers are the ones its logs and tools always used.
enum class PlayStep {
  None = 0,
  Begin = 1000,
  WaitForDeal = 1006,
  CountIn = 1007,
  Playing = 1008,
  Cleared = 10000,
  ClearedPause = 10001,
  ClearedPraise = 12000,
  ClearedRecord = 12001,
  ClearedPanel = 12002,
  ClearedWaiting = 12003,
  Lost = 20000,
  LostPause = 20001,
  LostWaiting = 20002,
};

struct TextRef {
  rt::ObjectRef obj;
  rt::UIText* get() const;
  void Set(const std::string& s) const;
};

class PlayController : public rt::Component {
 public:
  void Start() override;
  void Update() override;
  void OnGUI() override;
  void OnApplicationQuit() override;
  // At rest while a game runs, or an ended one waits for the player, with no countdown left;
  // the clock gives the runtime its next second itself.
  float QuietFor() const override;

  // Records and the sound setting (the only code that touches the store).
  void ReadSetting();
  void WriteSetting();
  void ReadRecord(int red, int rei);
  void WriteRecord(int red, int rei);

  // HUD.
  void InitMenuDialog();
  void InitFinalDialog();
  void InitGameOverDialog();
  void SetHintValue();
  // Says on the HUD what the last board's bonus card gave this one.
  void ShowBonusNote();
  void SetReshuffleValue();
  void ChangeSoundStatus();
  void UpdateValue();
  void ShowFinalPanel();
  void ShowGameOverPanel();
  // Screen pixels from the screen's top to the foot of the top bar; 0 without one.
  float TopBarHeight() const;
  // Stands an end panel between the bars, clear of the promotion hung under the top one.
  void FitEndPanel(rt::Object* panel);

  // Button handlers.
  void OnHint();
  void OnReshuffle();
  void OnButtonSound(bool flag);
  void OnButtonHome();
  void OnButtonAgain();
  void OnButtonNext();

  // Tap on the board: ray from the tap camera, "Card" hits go to the board.
  void Checkray();

  // Pause sheet: the board hidden, the clock and the board's timers waiting.
  void Pause();
  void OnButtonResume();
  // Puts the last removed pair back (the board does it; "Undo" message).
  void OnButtonUndo();
  // The pause sheet can come up: the clock runs and the game is not over.
  bool CanPause() const { return StartRunFlag && GameOverType == 0; }

  // Theme re-skins, chosen by SelStyle.
  void ChangeBackSprite();
  void ChangeMenuPanelSprite();
  void ChangeFinalPanelSprite();

  // The cleared-level dust effect.
  void CreateExpFinal();
  void DestroyExpFinal();

  rt::ObjectRef CubeManager;
  float KeyBusyTime = 0.5f;
  // 0 not over; 200 cleared, just seen; 201 cleared, pause; 290 cleared, panel shown; 100 lost.
  int GameOverType = 0;
  float StartRunTime = 0;
  bool StartRunFlag = false;
  std::string FinalTimeFormatted;
  core::Quat quatAng = core::kIdentity;
  int SelLevel = 0;
  int SelDiff = 0;
  int SelStyle = 0;
  board::Gravity Gravity = board::Gravity::None;  // where this board's tiles fall
  std::string SelLevelName;
  // The level cell's words in the interface language, from the scene; SelLevelName when empty.
  std::string LevelCellText;
  bool ChangeSettingFlag = false;
  float StepCount = 0;
  PlayStep RunStep = PlayStep::None;
  // The object carrying the tap camera; set with the scene.
  rt::ObjectRef _camPlayer;
  rt::Ray _ray;
  rt::RaycastHit _rayhit;
  float _fDistance = 20;
  float CheckRayTime = 0;
  float ReshuffleBusyTime = 0;
  float RateWH = 0;
  float CurrentRunTime = 0;
  int RecordCount = 0;
  float RecordTime = 0;
  std::string RecordTimeFormatted;
  TextRef TextLevel, TextTiles, TextPair, TextBest, TextTime;
  TextRef TextHint, TextReshuffle;
  rt::ObjectRef FinalPanel;
  TextRef FinalTimeText;
  rt::ObjectRef GameOverPanel;
  rt::ObjectRef SeledExpFinal1;
  rt::ObjectRef ObjectSoundOn, ObjectSoundOff;
  rt::ObjectRef ButtonHome, ButtonHint, ButtonReshuffle;
  rt::ObjectRef PauseSheet, ButtonUndo;
  TextRef FinalNoteText;  // "New record!" or why the best time stands

 private:
  void RunStepMachine();
  void UpdateClock();
  // Keys, Escape and the window's focus, once a frame before the step machine.
  void TakeKeys();
  void MoveCursor(int dx, int dy);
  // Disabled look of Hint and Shuffle and of the sheet's Undo.
  void UpdateButtonLooks();
  bool heldLastFrame_ = false;  // the last frame ended paused or covered: its successor's time does not count
  bool heldThisFrame_ = false;
  core::ClockText clockText_;  // FinalTimeFormatted while the clock runs
  bool wasFocused_ = true;
  bool pausePending_ = false;
  int lastCursorX_ = 0, lastCursorY_ = 0;
  bool newRecord_ = false;
  bool EasyBoard() const { return SelDiff == 0 && SelLevel == 0; }
};

}  // namespace play
