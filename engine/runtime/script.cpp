#include "engine/runtime/script.h"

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
  return core::ParseReal(s, out) && std::fabs(*out) <= std::numeric_limits<float>::max();
}

// A script of taps is far below this; anything larger is the wrong file.
constexpr size_t kMaxScriptBytes = 1 << 20;
}  // namespace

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
  out->clear();
  while (std::getline(in, line)) {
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
    } else {
      return fail("unknown action '" + line.substr(line.find(w[1])) + "' (tap X Y, escape, quit)");
    }
    out->push_back(a);
  }
  return true;
}

void ScriptPlayer::Apply(Runtime& rt, long frame) {
  auto& in = rt.input();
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
        releaseNext_ = true;
        break;
      case ScriptAction::Escape:
        in.escapeDown = true;
        break;
      case ScriptAction::Quit:
        rt.Quit();
        break;
    }
  }
}

}  // namespace rt
