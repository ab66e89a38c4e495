#include "TextRunner.h"

#include "verification/RunnerSettings.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quenby {

int RunRegisteredTestsAsText(char* Program)
{
    IgnoreGoogleTestEnvironment();
    // The program takes no arguments of its own, so the runner sees none of the caller's.
    int ArgCount = 1;
    char* Args[] = {Program, nullptr};
    testing::InitGoogleTest(&ArgCount, Args);
    const int Result = RUN_ALL_TESTS();
    // A run that proved nothing is no success.
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::fputs("No test ran.\n", stdout);
        return 1;
    }
    return Result;
}

} // namespace quenby
