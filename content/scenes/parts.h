// The pieces content is built from; each file of content/ supplies some of them.
#pragma once
#include <string>

#include "content/scenes/content.h"
#include "engine/runtime/runtime.h"

namespace content {

// Resources (prefabs, sprites, clips, materials) by screen.
void RegisterBoardResources(rt::Runtime& rt);   // board_resources.cpp
void RegisterPlayResources(rt::Runtime& rt);    // play_resources.cpp
void RegisterMenuResources(rt::Runtime& rt);    // menu_resources.cpp

// Parts of the "MainGame" scene.
void BuildMainGameBoard(rt::Runtime& rt);   // the board: Scripts, groups, opening
void BuildMainGameHud(rt::Runtime& rt);     // cameras, HUD, panels, end effects
void BuildMainGameExtras(rt::Runtime& rt);  // line overlay, decorations

// The other scenes.
void BuildStartScene(rt::Runtime& rt, const Options& opt);
void BuildMenuScene(rt::Runtime& rt);

}  // namespace content
