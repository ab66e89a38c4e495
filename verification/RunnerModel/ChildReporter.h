// TChildReporter: the listener of a child run. It writes each test's start, failures and end as
// TRunnerEvent lines on standard output, flushed at once so the runner window follows the run
// live and still knows which test was running if the child dies.
#pragma once

#include <gtest/gtest.h>

namespace quenby {

class TChildReporter final : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& Info) override;
    void OnTestPartResult(const testing::TestPartResult& Result) override;
    void OnTestEnd(const testing::TestInfo& Info) override;
};

} // namespace quenby
