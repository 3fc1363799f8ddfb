// Play HUD: the GUI pass, HUD texts, panels, button handlers and the tap on a tile.
#include <algorithm>

#include "board/board_state.h"
#include "screens/play/play_controller.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace play {

// The component is looked up on each call and not kept, so a text whose object has gone yields
// null and Set then does nothing.
rt::UIText* TextRef::get() const {
  rt::Object* o = obj.get();
  return o ? o->GetComponent<rt::UIText>() : nullptr;
}

void TextRef::Set(const std::string& s) const {
  if (rt::UIText* t = get()) t->SetText(s);
}

namespace {
// Long enough to read past the board's opening.
constexpr float kBonusNoteTime = 8.0f;
// Canvas units an end panel keeps from the bars and the promotion.
constexpr float kPanelGap = 16;

void Show(const rt::ObjectRef& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void PlayController::OnGUI() {
  auto& round = runtime().State<game::Round>();
  // Until the count-in ends the start time follows the runtime clock, so elapsed time stays at
  // zero and the game begins from the last frame before StartRunFlag was set.
  if (!StartRunFlag) StartRunTime = runtime().time();
  if (round.FinalFlag == 0 && StartRunFlag && !round.Paused) Checkray();
  // Of the values GameOverType takes, only 290 passes, so taps come back once the cleared panel is
  // up. FinalFlag is 1 by then, which keeps the call above from running in the same frame.
  if (GameOverType >= 210) Checkray();
  // Once Update has set GameOverType the clock is no longer refreshed, so CurrentRunTime and
  // FinalTimeFormatted keep the final time for the record and the panel.
  if (GameOverType == 0 && !heldThisFrame_) UpdateClock();  // a held frame shows the clock as it stood
  round.Clock = StartRunFlag ? CurrentRunTime : 0.0f;
  // After every Update of the frame: what covers the board now covers the next frame's time.
  heldLastFrame_ = round.Paused || runtime().covered();
  UpdateValue();
  UpdateButtonLooks();
}

void PlayController::InitMenuDialog() {
  rt::Runtime& r = runtime();
  TextLevel.obj = r.Find("MenuPanel/Canvas/TextLevel");
  TextTiles.obj = r.Find("MenuPanel/Canvas/TextTiles");
  TextPair.obj = r.Find("MenuPanel/Canvas/TextPair");
  TextBest.obj = r.Find("MenuPanel/Canvas/TextBest");
  TextTime.obj = r.Find("MenuPanel/Canvas/TextTime");
  for (const TextRef* t : {&TextLevel, &TextTiles, &TextPair, &TextBest, &TextTime}) t->Set("");
  ButtonHome = r.Find("MenuPanel/Canvas/PbHome");
  ButtonHint = r.Find("MenuPanel/Canvas/PbHint");
  ButtonReshuffle = r.Find("MenuPanel/Canvas/PbReshuffle");
  TextHint.obj = r.Find("MenuPanel/Canvas/PbHint/Text");
  TextReshuffle.obj = r.Find("MenuPanel/Canvas/PbReshuffle/Text");
  TextHint.Set("");
  TextReshuffle.Set("");
  PauseSheet = r.Find("PauseSheet");
  ButtonUndo = r.Find("PauseSheet/Canvas/PbUndo");
  if (PauseSheet) PauseSheet->SetActive(false);
  ObjectSoundOn = r.Find("MenuPanel/Canvas/PbSoundOn");
  ObjectSoundOff = r.Find("MenuPanel/Canvas/PbSoundOff");
  // This needs both sound objects found above and the flag that ReadSetting loaded earlier in
  // Start.
  ChangeSoundStatus();
}

void PlayController::InitFinalDialog() {
  FinalTimeText.obj = runtime().Find("FinalPanel/FinalPass/Canvas/FinalText");
  FinalPanel = runtime().Find("FinalPanel/FinalPass");
  if (FinalPanel) {
    FinalPanel->SetLocalScale({1, 1, 1});
    FinalPanel->SetActive(false);
  }
}

void PlayController::InitGameOverDialog() {
  GameOverPanel = runtime().Find("FinalPanel/GameOver");
  if (GameOverPanel) {
    GameOverPanel->SetLocalScale({1, 1, 1});
    GameOverPanel->SetActive(false);
  }
}

void PlayController::SetHintValue() { TextHint.Set(std::to_string(runtime().State<game::Choice>().HintCount)); }

void PlayController::SetReshuffleValue() { TextReshuffle.Set(std::to_string(runtime().State<game::Choice>().ReshuffleCount)); }

void PlayController::ChangeSoundStatus() {
  const bool on = runtime().State<game::Choice>().SelSoundFlag;
  Show(ObjectSoundOn, on);
  Show(ObjectSoundOff, !on);
}

void PlayController::UpdateValue() {
  const auto& play = runtime().State<game::Round>();
  TextLevel.Set(LevelCellText.empty() ? SelLevelName : LevelCellText);
  TextTiles.Set(StartRunFlag ? std::to_string(play.CardAmount) : "");
  TextPair.Set(StartRunFlag ? std::to_string(play.removablePairs) : "");
  TextTime.Set(FinalTimeFormatted);
  // A missing or damaged record is read as 0 and therefore shows as dashes.
  TextBest.Set(RecordTime >= 5.0f ? RecordTimeFormatted : "--:--");
}

// WriteRecord must have run first, because it sets newRecord_. It does so only for a game without
// undo, so the two notes never show together; a slower clear without undo shows neither.
void PlayController::ShowFinalPanel() {
  FinalTimeText.Set(FinalTimeFormatted);
  // One line under the time: a new best, or why an undone game keeps the old one.
  const bool undone = runtime().State<game::Round>().UndoUsed;
  Show(runtime().Find("FinalPanel/FinalPass/Canvas/NoteRecord"), newRecord_);
  Show(runtime().Find("FinalPanel/FinalPass/Canvas/NoteUndo"), undone);
  Show(FinalPanel, true);
  FitEndPanel(FinalPanel.get());
}

float PlayController::TopBarHeight() const {
  const rt::Object* bar = runtime().Find("MenuPanel/Canvas/TopImage");
  rt::Rect r;
  const float w = static_cast<float>(runtime().screenWidth()), h = static_cast<float>(runtime().screenHeight());
  if (!bar || !rt::ComputeUIRect(*bar, w, h, &r)) return 0;
  // The rectangle is measured down from the screen's top, so y plus height is the bar's foot: y 0
  // and height 120 give 120. A bar lying wholly above the screen counts as 0.
  return std::max(0.0f, r.y + r.h);
}

void PlayController::ShowGameOverPanel() {
  Show(GameOverPanel, true);
  FitEndPanel(GameOverPanel.get());
}

void PlayController::FitEndPanel(rt::Object* panel) {
  rt::Runtime& r = runtime();
  rt::Object* canvas = panel ? panel->Find("Canvas") : nullptr;
  rt::Object* frame = canvas ? canvas->Find("FrameImage") : nullptr;
  const rt::Object* shelf = r.Find("MenuPanel/Canvas/BottomImage");
  const float w = static_cast<float>(r.screenWidth()), h = static_cast<float>(r.screenHeight());
  rt::Rect bottom;
  float scale = 1;
  // If the panel, its canvas, its frame or the bottom bar is missing, the panel keeps its scene
  // layout and Round's PanelTop and PanelBottom stay unchanged.
  if (!frame || !shelf || !rt::ComputeUIRect(*shelf, w, h, &bottom, &scale)) return;
  // Canvas units kept free on each side; the promotion's room is kept whether or not it has loaded.
  const float gap = kPanelGap * scale;
  auto& round = r.State<game::Round>();
  // All terms are screen pixels. With a scale of 0.5 the gap is 8, so a bar foot at 120 and a
  // banner room of 100 put the top limit at 228.
  round.PanelTop = TopBarHeight() + r.State<game::AdRequests>().BannerRoom + gap;
  round.PanelBottom = bottom.y - gap;
  rt::FitBetween(*canvas, *frame, {1080, 1920}, round.PanelTop, round.PanelBottom, w, h);
}

void PlayController::ShowBonusNote() {
  const game::Reward& reward = runtime().State<game::Round>().reward;
  if (!reward.any()) return;
  // One note is shown at most; a reward with a winnable deal takes that text even if it also
  // brings extra hints.
  rt::Object* note = runtime().Find(reward.winnableDeal ? "MenuPanel/Canvas/TextBonusWinnable"
                                                        : "MenuPanel/Canvas/TextBonusHint");
  if (!note) return;
  note->SetActive(true);
  // The delayed destroy takes the note away without a timer of its own here, and the object is
  // then gone until the scene is loaded again.
  runtime().Destroy(note, kBonusNoteTime);
}

void PlayController::OnHint() {
  const auto& round = runtime().State<game::Round>();
  // KeyBusyTime is shared with OnReshuffle and starts at 3 seconds, so neither button acts in the
  // opening moments or within half a second of the other.
  if (round.FinalFlag != 0 || KeyBusyTime > 0 || round.removablePairs == 0 || !StartRunFlag || round.ShowHintTime > 0 ||
      runtime().State<game::Choice>().HintCount < 1)
    return;
  KeyBusyTime = 0.5f;
  core::Log("OnHint");
  if (CubeManager) CubeManager->SendMessage("SetHint", 0);
  // The count is not lowered in this method; the label is just redrawn from Choice. OnReshuffle,
  // in contrast, lowers its own count.
  SetHintValue();
}

void PlayController::OnReshuffle() {
  const auto& round = runtime().State<game::Round>();
  auto& choice = runtime().State<game::Choice>();
  if (round.FinalFlag != 0 || !StartRunFlag || KeyBusyTime > 0 || ReshuffleBusyTime > 0 || choice.ReshuffleCount < 1 ||
      round.removablePairs == 0)
    return;
  // Two locks run side by side: after 0.5 seconds Hint can act again, but another shuffle waits
  // the full 3. Update stops both countdowns while the game is paused.
  ReshuffleBusyTime = 3.0f;
  KeyBusyTime = 0.5f;
  core::Log("OnReshuffle");
  if (CubeManager) CubeManager->SendMessage("SetReshuffle", 0);
  choice.ReshuffleCount -= 1;
  SetReshuffleValue();
}

void PlayController::OnButtonSound(bool flag) {
  // WriteSetting skips the store unless this flag is set. The switch takes effect in Choice at
  // once but is stored only when a Home, Again or Next handler leaves the scene.
  ChangeSettingFlag = true;
  runtime().State<game::Choice>().SelSoundFlag = flag;
  ChangeSoundStatus();
}

// OnApplicationQuit also comes through here, so a changed sound setting is stored when the program
// closes.
void PlayController::OnButtonHome() {
  CurrentRunTime = 0;
  WriteSetting();
  core::Log("GUI Run to Again");
  runtime().LoadScene("Menu");
}

// TakeKeys calls this for N or F5 even on the pause sheet; the next Start clears Paused and
// releases the held sounds.
void PlayController::OnButtonAgain() {
  WriteSetting();
  CurrentRunTime = 0;
  core::Log("GUI Run to Again");
  runtime().LoadScene("MainGame");
}

void PlayController::OnButtonNext() {
  WriteSetting();
  CurrentRunTime = 0;
  core::Log("GUI Run to Next");
  runtime().LoadScene("MainGame");
}

void PlayController::Checkray() {
  rt::Runtime& r = runtime();
  // The countdown must have gone below zero, not just reached it. After a tap sets 0.1, frames of
  // 0.016 seconds need seven Updates, ending at -0.012.
  if (CheckRayTime >= 0 || !r.input().pointerDown) return;
  rt::Object* camObj = _camPlayer.get();
  rt::Camera* cam = camObj ? camObj->GetComponent<rt::Camera>() : nullptr;
  if (!cam) return;
  _ray = cam->ScreenPointToRay(r.input().pointerPosition);
  if (!rt::Raycast(r, _ray, _fDistance, &_rayhit) || !_rayhit.object) return;
  core::Log("sel  " + _rayhit.object->name());
  // Only the object the ray reports is considered, so a hit on anything else uses up the tap
  // without reaching the board. The wait below is not started then, and the next press is tested
  // at once.
  if (_rayhit.object->name() != "Card") return;
  if (CubeManager) CubeManager->SendMessage("SeledObject", _rayhit.object);
  CheckRayTime = 0.1f;
}

}  // namespace play
