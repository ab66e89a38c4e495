// Extended, the float the quotients are computed and shown in: the x87 80-bit long double. The
// float text and the fixed notation rely on its 64-bit significand and its exponent range.
#pragma once

#include <limits>

// On x86-64 and on i686 alike (stored in 16 and in 12 bytes).
static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
              "Extended must be the x87 80-bit float with a 64-bit significand");
