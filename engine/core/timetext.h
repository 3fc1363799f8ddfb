// Time shown to the player: "MM:SS" with total minutes, two digits at least.
#pragma once
#include <cstdint>
#include <string>

namespace core {

// Rounds to whole milliseconds first, so 59.9996 reads 01:00. Days count in the
// minutes too, so a clock past a day keeps counting (1440:00 and up). Times
// beyond a trillion seconds either way read as that.
std::string TimeText(double seconds);

// TimeText of a running clock, written again only when what it shows changes (a clock
// read every frame formats once a second).
class ClockText {
 public:
  const std::string& Of(double seconds);

 private:
  int64_t shown_ = INT64_MIN;  // twice the shown seconds, plus one when negative
  std::string text_;
};

}  // namespace core
