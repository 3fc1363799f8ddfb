// The menu's stored switches, read the same way by the window and the web page.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/runtime.h"
#include "engine/runtime/store.h"
#include "game/state.h"
#include "screens/start/menu_screen.h"

namespace {

// Only a stored 1 turns a switch on. A missing key, 0 and other numbers such as 7 or 2 leave it
// off.
TEST(StoredSwitches, StartFromWhatThePlayerLeft) {
  const struct {
    int winnable, falling;  // stored values, -1 missing
    bool wantWinnable, wantFalling;
  } cases[] = {{-1, -1, false, false}, {1, 0, true, false}, {0, 1, false, true}, {1, 1, true, true}, {7, 2, false, false}};
  for (const auto& c : cases) {
    // A fresh runtime for each case keeps settings from the previous one out.
    rt::Runtime rt;
    auto store = std::make_shared<rt::MemoryStore>();
    // For -1 nothing is written, so the key is really absent.
    if (c.winnable >= 0) store->SetInt(start::kWinnableDealsKey, c.winnable);
    if (c.falling >= 0) store->SetInt(start::kFallingTilesKey, c.falling);
    rt.SetStore(store);
    start::ReadStoredSwitches(rt);
    EXPECT_EQ(rt.State<game::Choice>().WinnableDeals, c.wantWinnable) << c.winnable << " " << c.falling;
    EXPECT_EQ(rt.State<game::Choice>().FallingTiles, c.wantFalling) << c.winnable << " " << c.falling;
  }
}

}  // namespace
