// SpokenName: the name a screen reader says for a control of the calculator window, in every
// view, by the control's name in the window's layout (spoken-names.tsv).
//
//     EXPECT_EQ(Spoken.Name, test::SpokenName("EditFirstOp"));     // "First operand"
#pragma once

#include "tests/support/TabSeparated.h"

#include "runtime/Utf.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quenby::test {

inline std::u16string SpokenName(std::string_view Control)
{
    for (const std::vector<std::string>& Row : ReadTabSeparated("spoken-names.tsv")) {
        if (Row[0] == Control) {
            return FromUtf8(Row[1]);
        }
    }
    throw std::invalid_argument("no spoken name for " + std::string(Control));
}

} // namespace quenby::test
