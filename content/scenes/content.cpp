/*
 * Hands the runtime the game's resources and one builder per scene, then picks the scene to open
 * with. FirstScene returns only names that RegisterAll registers, and when it skips the menu it
 * first fills the shared game::Choice, which the play scene's HUD reads while it is built.
 */
#include "content/scenes/content.h"

#include <string>

#include "board/level_names.h"
#include "content/strings/strings.h"
#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/random.h"
#include "screens/start/start_screen.h"

namespace content {

void RegisterAll(rt::Runtime& rt, const Options& opt) {
  RegisterBoardResources(rt);
  RegisterPlayResources(rt);
  RegisterMenuResources(rt);
  // Captured by value: opt may be the default argument's temporary, which is gone once this call
  // ends.
  rt.RegisterScene("Start", [opt](rt::Runtime& r) { BuildStartScene(r, opt); });
  rt.RegisterScene("Menu", [](rt::Runtime& r) { BuildMenuScene(r); });
  rt.RegisterScene("MainGame", [](rt::Runtime& r) {
    BuildMainGameHud(r);
    BuildMainGameBoard(r);
    BuildMainGameExtras(r);
  });
}

std::string FirstScene(rt::Runtime& rt, const Options& opt) {
  if (opt.board.empty()) return "Start";
  // Straight to the play screen with the choice the menu would have made, in the
  // language the start screen would have settled.
  const auto choice = board::ParseLevelName(opt.board);
  // An unknown name falls back to the start screen with game::Choice untouched.
  if (!choice) return "Start";
  auto& menu = rt.State<game::Choice>();
  menu.language = start::InterfaceLanguage(rt.device().systemLanguage);
  menu.SelDiff = choice->selDiff;
  // For a random board the parsed selLevel is ignored and one is drawn here.
  menu.SelLevel = choice->random ? rt.random().Range(0, 16) : choice->selLevel;
  return "MainGame";
}

std::string WindowTitle(const rt::Runtime& rt) {
  return Say(Phrase::WindowTitle, start::InterfaceLanguage(rt.device().systemLanguage) == "Chinese");
}

}  // namespace content
