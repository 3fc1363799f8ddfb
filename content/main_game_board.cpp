// The board's part of the play scene (filled in with the board component).
#include "content/parts.h"

namespace content {

void BuildMainGameBoard(rt::Runtime&) {}

}  // namespace content
