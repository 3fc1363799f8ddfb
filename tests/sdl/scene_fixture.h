// A small scene in known colours for window tests: tiles with faces, a line, a HUD text and images.
#pragma once
#include <string>

#include "engine/runtime/runtime.h"
#include "engine/runtime/ui.h"

namespace sdltest {

// Where a test writes a picture: a folder of this process's own, since the
// same tests may run at once in a real window under Xvfb.
std::string OutFile(const std::string& name);

// Colours the checks look for.
inline const core::Vec4 kClear{0.10f, 0.20f, 0.60f, 1};
inline const core::Vec4 kTileBody{0.85f, 0.20f, 0.15f, 1};
inline const core::Vec4 kFace{0.10f, 0.85f, 0.20f, 1};
inline const core::Vec4 kPanel{1.0f, 0.9f, 0.0f, 1};

struct TestScene {
  rt::Object* camera = nullptr;
  rt::Object* tiles[3] = {};
  rt::Object* faces[3] = {};
  rt::Object* panel = nullptr;      // flat yellow rectangle, top left
  rt::Object* rounded = nullptr;    // flat yellow rectangle with round corners, top right
  rt::UIText* text = nullptr;       // white text near the bottom
};

// Builds it in the runtime's current scene.
TestScene BuildTestScene(rt::Runtime& rt);

// Registers the scene as "Test" and loads it.
void LoadTestScene(rt::Runtime& rt, TestScene* out);

// Opens an offscreen window of w x h on the runtime's scene, draws three frames and reads
// the last; false with *error when no window opens.
bool DrawThreeFrames(rt::Runtime& rt, int w, int h, rt::Image* out, std::string* error);

}  // namespace sdltest
