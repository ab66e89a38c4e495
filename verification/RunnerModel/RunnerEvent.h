// TRunnerEvent: one line of what a child run of the verification program reports to the runner
// window - a test started, a failure of the running test, a test ended with its outcome. Each is
// one line of UTF-8 on standard output, tagged so that other output is told apart:
//
//     ##quenby<TAB>start<TAB>TestICalculatorService<TAB>TestDoSum
//     ##quenby<TAB>failure<TAB>expected: <10> but was: <11>     (tab, newline, backslash escaped)
//     ##quenby<TAB>end<TAB>TestICalculatorService<TAB>TestDoSum<TAB>failed
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenby {

struct TRunnerEvent {
    enum class TKind { Start, Failure, End };
    // A test that raised is an error; one whose check failed is a failure.
    enum class TOutcome { Passed, Failed, Error };

    TKind Kind = TKind::Start;
    std::string Suite;
    std::string Test;
    std::string Text;
    TOutcome Outcome = TOutcome::Passed;

    // The line, newline included.
    [[nodiscard]] std::string Format() const;
    // Empty for a line that is no event (or is damaged); Line has no newline.
    [[nodiscard]] static std::optional<TRunnerEvent> Parse(std::string_view Line);
};

} // namespace quenby
