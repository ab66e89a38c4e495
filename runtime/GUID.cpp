/*
 * Formats a GUID as braced text, zero-padded so its length never varies.
 */
#include "GUID.h"

#include <cstdio>

namespace quenby {

std::string TGUID::ToString() const
{
    // 32 hex digits, four hyphens, two braces and the terminating null.
    char Buffer[39];
    std::snprintf(Buffer, sizeof Buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(D1), static_cast<unsigned>(D2), static_cast<unsigned>(D3), D4[0], D4[1], D4[2],
                  D4[3], D4[4], D4[5], D4[6], D4[7]);
    return Buffer;
}

} // namespace quenby
