// The start screen and the menu (filled in with the menu work).
#include "content/parts.h"

namespace content {

void BuildStartScene(rt::Runtime&, const Options&) {}
void BuildMenuScene(rt::Runtime&) {}

}  // namespace content
