/*
 * Registers the board, play and menu resources, then the builders of three scenes; the Start
 * builder holds its own copy of the options, so it can run after RegisterAll returns.
 */
#include "content/content.h"

#include "content/parts.h"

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

std::string FirstScene(const Options&) { return "Start"; }

}  // namespace content
