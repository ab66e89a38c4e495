/*
 * Holds the fixed table that ties an operator's key to its shown text and to a function that calls
 * the service and turns the answer into text. One accessor exposes the rows in order, the other
 * searches them by key. The rows are constants with static storage, so the spans and pointers
 * handed out stay valid while the program runs.
 */
#include "CalculatorOperators.h"

#include "runtime/Conversions.h"

#include <algorithm>
#include <array>

namespace quenby {

namespace {

// Significant digits and decimals of a quotient's text.
constexpr int QuotientPrecision = 10;
constexpr int QuotientDecimals = 2;

constexpr std::array Operators{
    TCalculatorOperator{u'+', u"Add",
                        [](ICalculatorService& Service, int32_t First, int32_t Second) {
                            // The sum wraps before it becomes text: 2147483647 and 1 give
                            // "-2147483648", not an error.
                            return IntToStr(Service.DoSum(First, Second));
                        }},
    TCalculatorOperator{u'-', u"Sub",
                        [](ICalculatorService& Service, int32_t First, int32_t Second) {
                            return IntToStr(Service.DoDiff(First, Second));
                        }},
    TCalculatorOperator{u'*', u"Mul",
                        [](ICalculatorService& Service, int32_t First, int32_t Second) {
                            return IntToStr(Service.DoMul(First, Second));
                        }},
    // Both whole numbers are widened exactly to the extended float.
    TCalculatorOperator{u'/', u"Div",
                        [](ICalculatorService& Service, int32_t First, int32_t Second) {
                            // When Second is 0, DoDiv throws before any text is formed, and the
                            // exception passes on to the caller.
                            return FloatToStrFixed(
                                Service.DoDiv(static_cast<long double>(First), static_cast<long double>(Second)),
                                QuotientPrecision, QuotientDecimals);
                        }},
};

} // namespace

std::span<const TCalculatorOperator> CalculatorOperators() { return Operators; }

const TCalculatorOperator* FindCalculatorOperator(char16_t Key)
{
    const auto* Found = std::find_if(Operators.begin(), Operators.end(),
                                     [Key](const TCalculatorOperator& Operator) { return Operator.Key == Key; });
    // The end position points past the last row and must not be read, so a miss becomes nullptr.
    return Found == Operators.end() ? nullptr : Found;
}

} // namespace quenby
