#include "content/scenes/content.h"

#include <string>

#include "content/scenes/parts.h"
#include "game/state.h"
#include "engine/core/random.h"

namespace content {

void RegisterAll(rt::Runtime& rt, const Options& opt) {
  RegisterBoardResources(rt);
  RegisterPlayResources(rt);
  RegisterMenuResources(rt);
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
  // Straight to the play screen with the choice the menu would have made.
  auto& menu = rt.State<game::Choice>();
  if (opt.board == "easy" || opt.board == "hard") {
    menu.SelDiff = 0;
    menu.SelLevel = opt.board == "hard" ? 1 : 0;
  } else if (opt.board == "random") {
    menu.SelDiff = 1;
    menu.SelLevel = rt.random().Range(0, 16);
  } else {
    int level = -1;
    for (int n = 1; n <= 16; ++n)
      if (opt.board == "R-" + std::to_string(n)) level = n - 1;
    if (level < 0) return "Start";
    menu.SelDiff = 1;
    menu.SelLevel = level;
  }
  return "MainGame";
}

}  // namespace content
