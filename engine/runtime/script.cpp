/*
 * Turns lines of text into timed input actions and plays them into a runtime frame by frame. Text
 * comes from a file through ReadScriptFile or goes straight to ParseScript, which stops at the
 * first bad line; key names are brought to one spelling on the way. ScriptPlayer then holds the
 * list. Its Apply has to run before each frame, in frame order, because the release of a tap is
 * carried over from the call that pressed to the next one.
 */
#include "engine/runtime/script.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/parse.h"
#include "engine/core/read_file.h"

namespace rt {
namespace {
// Only values a float holds: converting "nan", "inf" or 1e300 to float or long
// is undefined.
bool ParseNumber(const std::string& s, double* out) {
  // Infinity fails the limit, and NaN fails it too, because an ordered comparison with NaN is
  // false.
  return core::ParseReal(s, out) && std::fabs(*out) <= std::numeric_limits<float>::max();
}

// A script of taps is far below this; anything larger is the wrong file.
constexpr size_t kMaxScriptBytes = 1 << 20;

// SDL's names for the keys a script may press, besides letters, digits and F1..F12.
constexpr const char* kNamedKeys[] = {"Return", "Space", "Escape", "Backspace", "Tab",    "Left",   "Right",
                                      "Up",     "Down",  "Pause",  "Home",      "End",    "PageUp", "PageDown",
                                      "Insert", "Delete"};

bool SameLetters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, so bytes above 127 are made unsigned first.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// SDL's spelling of a key name, or "" for none.
std::string CanonicalKey(const std::string& n) {
  if (n.size() == 1 && std::isalnum(static_cast<unsigned char>(n[0])))
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(n[0]))));
  // Whole names are compared: f5 gives F5, while F13 and F05 match nothing here.
  for (int f = 1; f <= 12; ++f)
    if (SameLetters(n, "F" + std::to_string(f))) return "F" + std::to_string(f);
  for (const char* k : kNamedKeys)
    if (SameLetters(n, k)) return k;
  return "";
}
}  // namespace

bool ParseKeyChord(const std::string& text, KeyPress* out) {
  std::string name = text;
  bool ctrl = false;
  // More than 5 characters means a key follows the prefix. "ctrl+z" gives Z with ctrl set; a bare
  // "Ctrl+" stays whole and is refused below as an unknown name.
  if (name.size() > 5 && SameLetters(name.substr(0, 5), "Ctrl+")) {
    ctrl = true;
    name = name.substr(5);
  }
  const std::string key = CanonicalKey(name);
  if (key.empty()) return false;
  *out = {key, ctrl};
  return true;
}

bool ReadScriptFile(const std::string& path, std::vector<ScriptAction>* out, std::string* error) {
  const core::FileText f = core::ReadSmallFile(path, kMaxScriptBytes);
  if (!f.ok) {
    *error = "cannot read script " + path + ": " + f.why;
    return false;
  }
  if (!ParseScript(f.text, out, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

bool ParseScript(const std::string& text, std::vector<ScriptAction>* out, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  // After a failure *out still holds the actions of the lines before the bad one, so only a true
  // result means a whole script.
  out->clear();
  while (std::getline(in, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream ls(line);
    std::vector<std::string> w;
    for (std::string t; ls >> t;) w.push_back(t);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      *error = "line " + std::to_string(lineNo) + ": " + why;
      return false;
    };
    double frame;
    // Below 2^62 a long holds it.
    if (!ParseNumber(w[0], &frame) || frame < 0 || frame >= 0x1p62 || frame != std::floor(frame))
      return fail("frame must be a whole number from 0, got '" + w[0] + "'");
    ScriptAction a;
    a.frame = static_cast<long>(frame);
    if (w.size() < 2) return fail("missing action after the frame");
    if (w[1] == "tap") {
      double x, y;
      if (w.size() != 4 || !ParseNumber(w[2], &x) || !ParseNumber(w[3], &y))
        return fail("tap needs two numbers: FRAME tap X Y");
      a.kind = ScriptAction::Tap;
      a.x = static_cast<float>(x);
      a.y = static_cast<float>(y);
    } else if (w[1] == "escape" && w.size() == 2) {
      a.kind = ScriptAction::Escape;
    } else if (w[1] == "quit" && w.size() == 2) {
      a.kind = ScriptAction::Quit;
    } else if (w[1] == "key") {
      if (w.size() != 3 || !ParseKeyChord(w[2], &a.key))
        return fail("key needs one key name, as SDL names them, with an optional Ctrl+: FRAME key Ctrl+Z");
      a.kind = ScriptAction::Key;
    } else if (w[1] == "focus") {
      if (w.size() != 3 || (w[2] != "lost" && w[2] != "gained")) return fail("focus needs lost or gained");
      a.kind = ScriptAction::Focus;
      a.focused = w[2] == "gained";
    } else {
      // Extra words after escape or quit also end up here: "5 escape now" is reported as 'escape
      // now'.
      return fail("unknown action '" + line.substr(line.find(w[1])) +
                  "' (tap X Y, escape, quit)"
                  "; also key NAME, focus lost|gained");
    }
    // Frames need not rise from line to line, since Apply searches the whole list; actions of one
    // frame run in file order.
    out->push_back(a);
  }
  return true;
}

void ScriptPlayer::Apply(Runtime& rt, long frame) {
  auto& in = rt.input();
  // The release comes before this frame's own actions, so taps on frames 3 and 4 give a release
  // and then a new press on frame 4.
  if (releaseNext_) {
    in.pointerHeld = false;
    in.pointerUp = true;
    releaseNext_ = false;
  }
  for (const auto& a : script_) {
    if (a.frame != frame) continue;
    switch (a.kind) {
      case ScriptAction::Tap:
        rt.PressPointer({a.x, a.y});
        // Two taps in one frame share the single release of the next call.
        releaseNext_ = true;
        break;
      case ScriptAction::Escape:
        in.escapeDown = true;
        in.keysDown.push_back({"Escape", false});
        break;
      case ScriptAction::Quit:
        rt.Quit();
        break;
      case ScriptAction::Key:
        in.keysDown.push_back(a.key);
        // Escape is one key, however it is written.
        if (a.key.name == "Escape" && !a.key.ctrl) in.escapeDown = true;
        break;
      case ScriptAction::Focus:
        in.focused = a.focused;
        if (!a.focused) in.focusLost = true;
        break;
    }
  }
}

}  // namespace rt
