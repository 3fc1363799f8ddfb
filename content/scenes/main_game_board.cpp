// The board's part of the play scene: "Board" with the opening, "Scripts" with BoardComponent, and the object groups.
#include "board_view/board_component.h"
#include "content/scenes/board_art.h"
#include "content/scenes/parts.h"
#include "engine/runtime/render.h"

namespace content {

// Everything made here hangs under "Board", so the object groups and the scripts share one parent.
void BuildMainGameBoard(rt::Runtime& rt) {
  rt::Object* board = rt.CreateObject("Board");
  BuildOpening(rt, *board);
  // The groups get no children here; only their names and their parent are fixed.
  for (const char* group : {"MastGroup", "FrameGroup", "MoundGroup"}) rt.CreateObject(group, board);

  rt::Object* scripts = rt.CreateObject("Scripts", board);
  scripts->AddComponent<rt::AudioSource>();
  // The clips below are assigned after AddComponent returns, so BoardComponent's constructor
  // cannot use them yet.
  auto* cube = scripts->AddComponent<board_view::BoardComponent>(rt);
  cube->AudioPaired = rt.LoadClip("Audio/Paired");
  // The one clip whose resource name differs from its field, so a rename by pattern would miss it.
  cube->AudioSelect = rt.LoadClip("Audio/Dick");
  cube->AudioReshuffle = rt.LoadClip("Audio/Reshuffle");
  cube->AudioFinal = rt.LoadClip("Audio/Final");
  cube->AudioGameOver = rt.LoadClip("Audio/GameOver");
  cube->AudioGood = rt.LoadClip("Audio/Good");
  cube->AudioStart = rt.LoadClip("Audio/Start");
  cube->AudioShakeDown = rt.LoadClip("Audio/ShakeDown");
  cube->AudioGroundhogUp = rt.LoadClip("Audio/GroundhogUp");
  cube->AudioGroundhogDown = rt.LoadClip("Audio/GroundhogDown");
  cube->AudioNoPair = rt.LoadClip("Audio/NoPair");
}

}  // namespace content
