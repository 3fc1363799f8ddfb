// Set-up shared by both front ends: store, device, content, first scene.
#pragma once
#include <string>

#include "app/options.h"
#include "engine/runtime/runtime.h"
#ifdef ORCHARD_HAVE_WINDOW
#include "platform/sdl/window.h"
#endif

// False with a one-line message when the set-up cannot go on.
bool SetUpGame(rt::Runtime& rt, const AppOptions& opt, long seed, std::string* error);
#ifdef ORCHARD_HAVE_WINDOW
int RunWindowGame(rt::Runtime& rt, const sdlfe::WindowOptions& w);
#endif
// Prints what the run leaves behind (bot summaries) and returns the exit status.
int FinishGame(rt::Runtime& rt, int status);
