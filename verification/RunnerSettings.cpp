#include "RunnerSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quenby {

namespace {

void Unset(const char* Name)
{
#ifdef _WIN32
    (void)_putenv_s(Name, "");
#else
    (void)unsetenv(Name);
#endif
}

} // namespace

void IgnoreGoogleTestEnvironment()
{
    GTEST_FLAG_SET(also_run_disabled_tests, false);
    GTEST_FLAG_SET(break_on_failure, false);
    GTEST_FLAG_SET(catch_exceptions, true);
    GTEST_FLAG_SET(color, "auto");
    GTEST_FLAG_SET(death_test_style, "fast");
    GTEST_FLAG_SET(fail_fast, false);
    GTEST_FLAG_SET(filter, "*");
    GTEST_FLAG_SET(flagfile, "");
    GTEST_FLAG_SET(install_failure_signal_handler, false);
    GTEST_FLAG_SET(list_tests, false);
    GTEST_FLAG_SET(output, "");
    GTEST_FLAG_SET(brief, false);
    GTEST_FLAG_SET(print_time, true);
    GTEST_FLAG_SET(print_utf8, true);
    GTEST_FLAG_SET(random_seed, 0);
    GTEST_FLAG_SET(repeat, 1);
    GTEST_FLAG_SET(recreate_environments_when_repeating, false);
    GTEST_FLAG_SET(shuffle, false);
    GTEST_FLAG_SET(stack_trace_depth, testing::kMaxStackTraceDepth);
    GTEST_FLAG_SET(stream_result_to, "");
    GTEST_FLAG_SET(throw_on_failure, false);
    // Read while the tests run: sharding would run only a part of them, and the two files are
    // written on a test driver's request.
    for (const char* Name :
         {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE", "TEST_PREMATURE_EXIT_FILE"}) {
        Unset(Name);
    }
}

} // namespace quenby
