// Fuzz target: --script files, then the actions played into a runtime's input.
#include <cmath>

#include "fuzz/fuzz_input.h"
#include "engine/runtime/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(fuzz::Text(data, size));
  std::vector<rt::ScriptAction> actions;
  std::string error;
  if (!rt::ParseScript(text, &actions, &error)) {
    FUZZ_CHECK(error.rfind("line ", 0) == 0);
    return 0;
  }
  FUZZ_CHECK(actions.size() <= text.size() / 6);  // "0 quit" is the shortest action
  rt::Runtime runtime;
  rt::ScriptPlayer player(actions);
  for (const auto& a : actions) {
    FUZZ_CHECK(a.frame >= 0);
    FUZZ_CHECK(std::isfinite(a.x) && std::isfinite(a.y));
    player.Apply(runtime, a.frame);
    player.Apply(runtime, a.frame + 1);
  }
  return 0;
}
