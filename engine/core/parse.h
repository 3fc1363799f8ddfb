// Numbers read from text: the whole field must be the number, or it is refused.
#pragma once
#include <string_view>

namespace core {

// Decimal whole number with an optional sign; false on anything else in the
// field (a NUL byte, a unit, a space) and on values a long cannot hold.
bool ParseWhole(std::string_view text, long* out);
// Finite decimal number ("1.5", "-2", "1e3"); false on nan, inf, hex, overflow
// or anything after the number. The float form also refuses values a float cannot hold.
bool ParseReal(std::string_view text, double* out);
bool ParseReal(std::string_view text, float* out);

}  // namespace core
