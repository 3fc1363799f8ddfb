// The records of each board and the sound switch, kept in the runtime's store.
#include <cmath>

#include "flow/play_script.h"
#include "game/state.h"
#include "platform/core/timetext.h"
#include "platform/runtime/runtime.h"

namespace flow {

namespace {
constexpr int kCountReadCap = 1999;     // stored counts at or above 2000 read as this
constexpr int kCountRaiseLimit = 999998;
constexpr float kNoRecordBelow = 10.0f;  // a best under this is replaced by any clear
}  // namespace

std::string RecordTimeKey(int d, int l) { return "RecordTime" + std::to_string(d) + "_" + std::to_string(l); }
std::string RecordCountKey(int d, int l) { return "RecordCount" + std::to_string(d) + "_" + std::to_string(l); }

bool ReplacesBest(float runTime, float best) { return runTime < best || best < kNoRecordBelow; }

void PlayScript::ReadSetting() {
  runtime().State<game::Choice>().SelSoundFlag = runtime().store().GetInt("SelSound", 0) != 1;
}

void PlayScript::WriteSetting() {
  if (!ChangeSettingFlag) return;
  runtime().store().SetInt("SelSound", runtime().State<game::Choice>().SelSoundFlag ? 0 : 1);
}

void PlayScript::ReadRecord(int red, int rei) {
  const rt::KeyValueStore& store = runtime().store();
  RecordCount = store.GetInt(RecordCountKey(red, rei), 0);
  if (RecordCount >= 2000) RecordCount = kCountReadCap;
  RecordTime = store.GetFloat(RecordTimeKey(red, rei), 0.0f);
  // A damaged value (not finite) reads as none, like a negative one.
  if (!std::isfinite(RecordTime) || RecordTime < 0) RecordTime = 0;
  RecordTimeFormatted = core::TimeText(RecordTime);
}

void PlayScript::WriteRecord(int red, int rei) {
  rt::KeyValueStore& store = runtime().store();
  if (RecordCount <= kCountRaiseLimit) ++RecordCount;
  store.SetInt(RecordCountKey(red, rei), RecordCount);
  if (ReplacesBest(CurrentRunTime, RecordTime)) store.SetFloat(RecordTimeKey(red, rei), CurrentRunTime);
}

}  // namespace flow
