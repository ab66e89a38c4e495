// The calculations by hand every view's tests make through its real window
// (calculations-by-hand.tsv, which says how), as GoogleTest parameters:
//
//     INSTANTIATE_TEST_SUITE_P(Rows, CalculationsByHand, ::testing::ValuesIn(test::CalculationsByHand()),
//                              [](const auto& Info) { return Info.param.Name; });
#pragma once

#include "tests/support/TabSeparated.h"

#include "runtime/Utf.h"

#include <ostream>
#include <string>
#include <vector>

namespace quenby::test {

struct TCalculationByHand {
    std::string Name;
    std::u16string First;
    std::u16string Operator; // as the operator list shows it
    std::u16string Second;
    std::u16string Result; // empty: the result box keeps its earlier text
    std::u16string Error;  // empty: the error line stays hidden
};

inline void PrintTo(const TCalculationByHand& Case, std::ostream* Out) { *Out << Case.Name; }

inline std::vector<TCalculationByHand> CalculationsByHand()
{
    std::vector<TCalculationByHand> Cases;
    for (const std::vector<std::string>& Row : ReadTabSeparated("calculations-by-hand.tsv")) {
        Cases.push_back(
            {Row[0], FromUtf8(Row[1]), FromUtf8(Row[2]), FromUtf8(Row[3]), FromUtf8(Row[4]), FromUtf8(Row[5])});
    }
    return Cases;
}

} // namespace quenby::test
