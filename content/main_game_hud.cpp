// Cameras, HUD and panels of the play scene (filled in with the play screen).
#include "content/parts.h"

namespace content {

void BuildMainGameHud(rt::Runtime&) {}

}  // namespace content
