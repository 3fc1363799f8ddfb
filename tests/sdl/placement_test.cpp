// Where the window opens: fitted to the screen, as asked, or as remembered.
#include <gtest/gtest.h>

#include "engine/runtime/store.h"
#include "platform/sdl/placement.h"

namespace {

using sdlfe::ChoosePlacement;
using sdlfe::Placement;

TEST(Placement, FirstWindowIsNineBySixteenAtNinetyPercentCentred) {
  const struct {
    Placement usable;
  } cases[] = {
      {{0, 0, 1366, 740}},    // laptop with a panel
      {{0, 0, 1920, 1080}},
      {{0, 27, 2560, 1413}},  // panel at the top
      {{0, 0, 600, 2000}},    // narrow display: the width bounds it
  };
  for (const auto& c : cases) {
    // With no remembered window and the last argument false, the 540x960 passed in does not set
    // the size.
    const Placement p = ChoosePlacement({c.usable}, std::nullopt, 540, 960, false);
    EXPECT_NEAR(p.w * 16.0 / 9.0, p.h, 2.0) << "9:16";
    EXPECT_LE(p.w, c.usable.w);
    EXPECT_LE(p.h, c.usable.h);
    EXPECT_NEAR(p.x - c.usable.x, c.usable.x + c.usable.w - p.x - p.w, 1) << "centred across";
    EXPECT_NEAR(p.y - c.usable.y, c.usable.y + c.usable.h - p.y - p.h, 1) << "centred down";
    // One side must nearly fill its bound. On 600x2000, 90% of the height would need a width of
    // about 1012, so the width limits the window instead.
    EXPECT_TRUE(p.h >= c.usable.h * 0.89 || p.w >= c.usable.w * 0.99) << p.w << "x" << p.h;
  }
}

TEST(Placement, AskedSizeWinsRememberedOneOnlyWhenOnScreen) {
  const std::vector<Placement> two{{0, 0, 1366, 740}, {1366, 0, 1920, 1080}};
  // The asked size is centred on the first display: (1366 - 540) / 2 = 413. It is taller than the
  // 740 available, so y stays at 0 rather than going negative, and the height is not cut.
  EXPECT_EQ(ChoosePlacement(two, Placement{10, 10, 300, 500}, 540, 960, true), (Placement{413, 0, 540, 960}));
  EXPECT_EQ(ChoosePlacement(two, Placement{10, 10, 300, 500}, 540, 960, false), (Placement{10, 10, 300, 500}));
  EXPECT_EQ(ChoosePlacement(two, Placement{1500, 20, 800, 900}, 540, 960, false), (Placement{1500, 20, 800, 900}));
  const Placement fresh = ChoosePlacement(two, std::nullopt, 540, 960, false);
  // In turn: one that straddles both displays (1000 + 600 is past 1366), one that starts left of
  // the first, one on screen but too small, and one taller than the display. Each gives the same
  // window as remembering nothing.
  for (const Placement off : {Placement{1000, 10, 600, 500}, Placement{-50, 0, 300, 500}, Placement{0, 0, 10, 10},
                              Placement{0, 0, 1366, 800}})
    EXPECT_EQ(ChoosePlacement(two, off, 540, 960, false), fresh) << off.x << "," << off.y << " " << off.w;
  // With no display known, the given size is used at the origin.
  EXPECT_EQ(ChoosePlacement({}, std::nullopt, 540, 960, false), (Placement{0, 0, 540, 960}));
}

TEST(Placement, KeptInTheStoreOnlyWhole) {
  rt::MemoryStore store;
  EXPECT_FALSE(sdlfe::RememberedPlacement(store));
  sdlfe::RememberPlacement(store, {12, 34, 560, 990});
  EXPECT_EQ(sdlfe::RememberedPlacement(store), (Placement{12, 34, 560, 990}));
  // A separate store, since the first already holds a whole placement; a width alone must not
  // count as one.
  rt::MemoryStore partial;
  partial.SetInt("WindowWidth", 500);
  EXPECT_FALSE(sdlfe::RememberedPlacement(partial));
}

}  // namespace
