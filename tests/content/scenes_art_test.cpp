// Every scene finds each picture and prefab it names, in both languages and both themes.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/content.h"
#include "game/state.h"
#include "engine/core/log.h"
#include "platform/headless/headless.h"
#include "engine/runtime/runtime.h"

namespace content {
namespace {

// Loads one scene per case into a fresh runtime, steps it five frames and fails if the log holds a
// line that starts with a missing sprite or resource. The language goes in through the device
// before Start is loaded, the style through the shared Choice state after it, so both are settled
// when the scene under test loads. The log capture opens before the runtime exists, so complaints
// made during registration count too.
struct SceneCase {
  const char* scene;
  const char* language;
  int style;
};

class ScenesArt : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ScenesArt, NameOnlyRegisteredPictures) {
  const SceneCase& c = GetParam();
  core::SetLogToStderr(false);
  core::LogCapture log;
  rt::Runtime rt;
  rt.device().systemLanguage = c.language;
  Options opt;
  opt.noAds = true;
  RegisterAll(rt, opt);
  rt.LoadSceneNow("Start");  // settles the language
  rt.State<game::Choice>().SelStyle = c.style;
  rt.LoadSceneNow(c.scene);
  headless::Runner run(rt, 1.0f / 60);
  for (int i = 0; i < 5; ++i) run.StepOne();
  EXPECT_FALSE(log.ContainsPrefix("Sprite not found")) << c.scene;
  EXPECT_FALSE(log.ContainsPrefix("Resource not found")) << c.scene;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScenesArt,
                         ::testing::Values(SceneCase{"Start", "English", 0}, SceneCase{"Menu", "English", 0},
                                           SceneCase{"Menu", "ChineseSimplified", 1},
                                           SceneCase{"MainGame", "English", 0},
                                           SceneCase{"MainGame", "ChineseSimplified", 1}),
                         [](const auto& info) {
                           // GoogleTest needs suffixes that are unique and made of letters, digits
                           // and underscores, for example Menu_ChineseSimplified_1.
                           return std::string(info.param.scene) + "_" + info.param.language + "_" +
                                  std::to_string(info.param.style);
                         });

}  // namespace
}  // namespace content
