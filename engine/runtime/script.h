// Scripted input by frame: taps, keys, focus, Escape and quit, for tests, bots and demos.
#pragma once
#include <string>
#include <vector>

#include "engine/runtime/runtime.h"

namespace rt {

struct ScriptAction {
  enum Kind { Tap, Escape, Quit, Key, Focus };
  long frame = 0;  // counted from 0
  Kind kind = Tap;
  float x = 0, y = 0;  // screen pixels, origin top-left
  KeyPress key;        // Key
  bool focused = true;  // Focus
};

// A key as scripts write it: an SDL key name ("P", "Left", "Return", "F5"), any
// case, with an optional "Ctrl+"; false for a name the game does not know.
bool ParseKeyChord(const std::string& text, KeyPress* out);

// One action per line: "FRAME tap X Y", "FRAME escape", "FRAME quit",
// "FRAME key [Ctrl+]NAME", "FRAME focus lost|gained"; '#' starts a comment.
// On a bad line returns false with "line N: ..." in *error.
bool ParseScript(const std::string& text, std::vector<ScriptAction>* out, std::string* error);
// Reads and parses a script file; only a regular file of up to 1 MiB is read.
// On failure *error is "cannot read script FILE: why" or "FILE: line N: ...".
bool ReadScriptFile(const std::string& path, std::vector<ScriptAction>* out, std::string* error);

// Feeds the actions of each frame into the runtime's input before the frame runs.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptAction> s = {}) : script_(std::move(s)) {}
  // Call before running frame number `frame` (from 0).
  void Apply(Runtime& rt, long frame);

 private:
  std::vector<ScriptAction> script_;
  bool releaseNext_ = false;
};

}  // namespace rt
