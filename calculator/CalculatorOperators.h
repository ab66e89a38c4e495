// The operators of the calculator, in the order the operator list shows them: the key the
// presenter branches on, the text the list shows for it, and the calculation it stands for,
// through the service, written as the result's text. The presenter fills every view's list from
// this table and computes by it; adding an operator is a row here and an operation of the service.
//
//     for (const TCalculatorOperator& Operator : CalculatorOperators()) { ... Operator.Key ... }
#pragma once

#include "calculator/CalculatorServiceIntfU.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quenby {

struct TCalculatorOperator {
    // Only the first character of a selected key counts, so each key is one character.
    char16_t Key;
    std::u16string_view Shown;
    // The result's text for First and Second, the first operand always the service's first argument.
    std::u16string (*Calculate)(ICalculatorService& Service, int32_t First, int32_t Second);
};

// Every operator; the first is the one selected in a new view.
[[nodiscard]] std::span<const TCalculatorOperator> CalculatorOperators();

// The operator whose key is Key; nullptr when there is none.
[[nodiscard]] const TCalculatorOperator* FindCalculatorOperator(char16_t Key);

} // namespace quenby
