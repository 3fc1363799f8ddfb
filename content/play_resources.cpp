// Resources of one screen (filled in as the screen is built).
#include "content/parts.h"

namespace content {

void RegisterPlayResources(rt::Runtime&) {}

}  // namespace content
