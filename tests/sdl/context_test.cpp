// The window's GL context: a CPU renderer seen once is remembered, so the next window skips multisampling.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/sdl/frontend.h"

namespace {

struct Opened {
  bool software = false, es = false;
  int samples = -1;
  int stored = -1;
};

std::optional<Opened> Open(std::optional<int> remembered, std::string* error) {
  rt::Runtime rt;
  if (remembered) rt.store().SetInt("WindowSoftwareGL", *remembered);
  sdlfe::Frontend fe(rt);
  sdlfe::WindowOptions o;
  o.width = 64, o.height = 64, o.fitScreen = false;
  if (!fe.Open(o, error)) return std::nullopt;
  return Opened{fe.softwareRenderer(), fe.gles(), fe.samples(), rt.store().GetInt("WindowSoftwareGL", -1)};
}

TEST(WindowContext, WhatTheLastWindowRememberedOpensTheSameContext) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string err;
  const auto first = Open(std::nullopt, &err);
  if (!first) GTEST_SKIP() << err;
  EXPECT_EQ(first->stored, first->software ? 1 : 0) << "the renderer's kind is kept for the next window";
  if (first->software) {
    EXPECT_EQ(first->samples, 0) << "no multisampling on a CPU renderer";
  }
  // Right, wrong or damaged, what was kept only decides what is tried first.
  for (const int kept : {1, 0, 7}) {
    const auto again = Open(kept, &err);
    ASSERT_TRUE(again) << err;
    EXPECT_EQ(again->software, first->software) << kept;
    EXPECT_EQ(again->es, first->es) << kept;
    EXPECT_EQ(again->samples, first->samples) << kept;
    EXPECT_EQ(again->stored, first->stored) << kept;
  }
}

}  // namespace
