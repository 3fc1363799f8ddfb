// Time shown to the player: "MM:SS" with total minutes, two digits at least.
#pragma once
#include <string>

namespace core {

// Rounds to whole milliseconds first, so 59.9996 reads 01:00. Days count in the
// minutes too, so a clock past a day keeps counting (1440:00 and up). Times
// beyond a trillion seconds either way read as that.
std::string TimeText(double seconds);

}  // namespace core
