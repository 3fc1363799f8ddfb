// Line overlay and decorations of the play scene (filled in with the menu work).
#include "content/parts.h"

namespace content {

void BuildMainGameExtras(rt::Runtime&) {}

}  // namespace content
