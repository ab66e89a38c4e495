/*
 * Turns GoogleTest's callbacks into event lines on standard output, where a failure line names no
 * test and so belongs to the last start line before it.
 */
#include "ChildReporter.h"

#include "verification/Checks.h"
#include "verification/RunnerModel/RunnerEvent.h"

#include <cstdio>
#include <string_view>

namespace quenby {

namespace {

void Write(const TRunnerEvent& Event)
{
    const std::string Line = Event.Format();
    std::fwrite(Line.data(), 1, Line.size(), stdout);
    std::fflush(stdout);
}

// Tells a raised exception from a failed check by looking for the ErrorProperty key among the
// properties recorded in the result.
bool EndedByException(const testing::TestResult& Result)
{
    for (int I = 0; I < Result.test_property_count(); ++I) {
        if (std::string_view(Result.GetTestProperty(I).key()) == ErrorProperty) {
            return true;
        }
    }
    return false;
}

} // namespace

void TChildReporter::OnTestStart(const testing::TestInfo& Info)
{
    Write({TRunnerEvent::TKind::Start, Info.test_suite_name(), Info.name(), {}, {}});
}

void TChildReporter::OnTestPartResult(const testing::TestPartResult& Result)
{
    if (Result.failed()) {
        Write({TRunnerEvent::TKind::Failure, {}, {}, Result.message(), {}});
    }
}

void TChildReporter::OnTestEnd(const testing::TestInfo& Info)
{
    const testing::TestResult& Result = *Info.result();
    TRunnerEvent::TOutcome Outcome = TRunnerEvent::TOutcome::Passed;
    // A skipped test is not Failed(), so it is reported as passed.
    if (Result.Failed()) {
        Outcome = EndedByException(Result) ? TRunnerEvent::TOutcome::Error : TRunnerEvent::TOutcome::Failed;
    }
    Write({TRunnerEvent::TKind::End, Info.test_suite_name(), Info.name(), {}, Outcome});
}

} // namespace quenby
