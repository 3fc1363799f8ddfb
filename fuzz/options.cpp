// Fuzz target: the orchard command line. Input: one argument per line.
#include "app/options.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Argv args("orchard", fuzz::Text(data, size));
  AppOptions o;
  std::string error;
  if (!ParseOptions(args.argc(), args.argv(), &o, &error)) {
    FUZZ_CHECK(error.rfind("orchard: ", 0) == 0);
    return 0;
  }
  // What the game goes on to use must be in range whatever was typed.
  FUZZ_CHECK(o.width >= 64 && o.width <= 8192 && o.height >= 64 && o.height <= 8192);
  FUZZ_CHECK(o.dt > 0 && o.dt <= 1);
  FUZZ_CHECK(o.autoplayDelay >= 0 && o.autoplayDelay <= 10);
  FUZZ_CHECK(o.games >= 1);
  for (const auto& shots : {&o.screenshots, &o.dumps})
    for (const auto& [file, frame] : *shots) FUZZ_CHECK(!file.empty() && frame >= 0);
  return 0;
}
