#include "content/content.h"

namespace content {

void RegisterAll(rt::Runtime& rt, const Options&) {
  rt.RegisterScene("Start", [](rt::Runtime&) {});
}

std::string FirstScene(const Options&) { return "Start"; }

}  // namespace content
