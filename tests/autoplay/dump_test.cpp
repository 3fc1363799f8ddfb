// The state dump keeps account identifiers out: only their last four characters show.
#include <gtest/gtest.h>

#include "autoplay/state_dump.h"
#include "board/shared_state.h"

namespace {

// Checks that masking hides short identifiers completely and that a dump of the shared start
// values shows no identifier in full. Eight characters give eight stars, while nine give five
// stars and the last four.
TEST(MaskedId, KeepsTheLastFourOfALongIdOnly) {
  const struct {
    const char* id;
    const char* shown;
  } cases[] = {
      {"", ""},
      {"abc", "***"},
      {"abcdefgh", "********"},
      {"abcdefghi", "*****fghi"},
      {"ca-app-pub-3940256099942544/6300978111", "**********************************8111"},
  };
  for (const auto& c : cases) EXPECT_EQ(autoplay::MaskedId(c.id), c.shown) << c.id;
}

TEST(StateDump, WritesNoAdIdentifierInFull) {
  auto& s = shared::G().StartScript;
  // The start values are shared state, so they are put back right after the dump, before the
  // checks.
  const auto saved = s;
  s.AD_BANNER_ID = "secret-banner-unit-0001";
  s.AD_INTER_ID = "secret-inter-unit-0002";
  s.AD_MIDBANNER_ID = "secret-mid-unit-0003";
  s.AD_REWARD_ID = "secret-reward-unit-0004";
  rt::Runtime rt;
  const std::string dump = autoplay::DumpStateJson(rt);
  s = saved;
  EXPECT_EQ(dump.find("secret"), std::string::npos) << dump;
  // The star before the tail and the quote after it show a masked string ending there.
  for (const char* tail : {"0001", "0002", "0003", "0004"})
    EXPECT_NE(dump.find(std::string("*") + tail + "\""), std::string::npos) << tail;
}

}  // namespace
