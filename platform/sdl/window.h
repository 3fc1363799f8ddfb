// The window front end: SDL2 + OpenGL ES 3.0 drawing, input and sound.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/assets.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/script.h"

namespace sdlfe {

struct WindowOptions {
  int width = 540;
  int height = 960;
  // Instead of width x height: 9:16 fitted to the screen, or where the player left it (and
  // remember where it is left this time).
  bool fitScreen = false;
  long maxFrames = -1;  // < 0: until the game quits
  std::vector<std::pair<std::string, long>> screenshots;  // PNG file, frame
  std::vector<rt::ScriptAction> script;
  // Fixed frame time for repeatable runs (screenshots, tests); 0: real time.
  float fixedDt = 0;
  rt::Image icon;  // the window's icon; none when empty
  std::string title;  // the title bar's words, in the player's language
  // The program ends when the window closes: what it would only tidy for a next window is left
  // to the exit (the sound device's close waits for its thread).
  bool exitAfter = false;
};

// Opens the window and runs the game until it quits. Returns the exit status:
// 0, or 1 with one clear line on stderr when no display or GL context can be had.
int RunWindow(rt::Runtime& rt, const WindowOptions& opt);

}  // namespace sdlfe
