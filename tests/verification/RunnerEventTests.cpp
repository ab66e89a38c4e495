// The event lines between a child run and the runner window: they survive any text, and
// anything else on the child's output is told apart.
#include "verification/RunnerModel/RunnerEvent.h"

#include <gtest/gtest.h>

namespace quenby {
namespace {

using TKind = TRunnerEvent::TKind;
using TOutcome = TRunnerEvent::TOutcome;

// Sends sample events through Format and back through Parse, and feeds Parse lines that merely
// resemble events. A round trip has to give back every field, while a line that is incomplete or
// holds an unknown word must give no value at all.
class RunnerEventRoundTrip : public testing::TestWithParam<TRunnerEvent> {};

TEST_P(RunnerEventRoundTrip, ParsesWhatItFormats)
{
    const std::string Line = GetParam().Format();
    ASSERT_EQ('\n', Line.back());
    EXPECT_EQ(std::string::npos, Line.substr(0, Line.size() - 1).find('\n'));
    // Parse takes a line without its line end, so the newline checked above is cut off first.
    const std::optional<TRunnerEvent> Parsed = TRunnerEvent::Parse(std::string_view(Line).substr(0, Line.size() - 1));
    ASSERT_TRUE(Parsed);
    EXPECT_EQ(GetParam().Kind, Parsed->Kind);
    EXPECT_EQ(GetParam().Suite, Parsed->Suite);
    EXPECT_EQ(GetParam().Test, Parsed->Test);
    EXPECT_EQ(GetParam().Text, Parsed->Text);
    EXPECT_EQ(GetParam().Outcome, Parsed->Outcome);
}

// The second row mixes a real newline, a tab and a backslash followed by the letter n: the newline
// and tab would break the line or its fields if written raw, and the backslash must not come back
// as a newline.
INSTANTIATE_TEST_SUITE_P(
    Events, RunnerEventRoundTrip,
    testing::Values(TRunnerEvent{TKind::Start, "TestICalculatorService", "TestDoSum", "", TOutcome::Passed},
                    TRunnerEvent{TKind::Failure, "", "", "Operand\nUnexpected call to\tClear\\n", TOutcome::Passed},
                    TRunnerEvent{TKind::Failure, "", "", "", TOutcome::Passed},
                    TRunnerEvent{TKind::End, "TestICalculatorPresenter", "testDoSimpleSum", "", TOutcome::Failed},
                    TRunnerEvent{TKind::End, "S", "T", "", TOutcome::Error}));

TEST(RunnerEvent, OtherLinesAreNoEvents)
{
    // In order: nothing, GoogleTest's own output, the mark alone, a start without its test, an
    // unknown kind, an unknown outcome, and a mark with one letter too many.
    for (const char* Line : {"", "[ RUN      ] TestICalculatorService.TestDoSum", "##quenby", "##quenby\tstart\tS",
                             "##quenby\tfinish\tS\tT", "##quenby\tend\tS\tT\tmaybe", "##quenbyx\tstart\tS\tT"}) {
        EXPECT_FALSE(TRunnerEvent::Parse(Line)) << Line;
    }
}

} // namespace
} // namespace quenby
