// The text runner, run as the whole program: what it prints and the exit code it ends with.
#include "tests/verification/ProgramRun.h"
#include "tests/verification/RegisteredTests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quenby {
namespace {

// Counts matches that do not overlap: the search goes on behind the last match, so "aa" is found
// once in "aaa". Part must not be empty, as the search would then stay at the same place and not
// end.
std::size_t Occurrences(const std::string& Text, const std::string& Part)
{
    std::size_t Count = 0;
    for (std::size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + Part.size())) {
        ++Count;
    }
    return Count;
}

// "[  PASSED  ] N tests." for all the registered tests but Failing.
std::string PassedLine(std::size_t Failing = 0)
{
    // Failing is taken from an unsigned count, so it must not be larger than the number of
    // registered tests. With 10 registered and 2 failing the text ends in "8 tests.".
    return "[  PASSED  ] " + std::to_string(quenby::test::RegisteredTestCount() - Failing) + " tests.";
}

// Every registered test is run, in registration order.
void ExpectAllRunInOrder(const std::string& Output)
{
    // At is carried from one search to the next, so each line must stand behind the one found
    // before it. That is what checks the order and not just the presence.
    std::size_t At = 0;
    for (const auto& Suite : quenby::test::RegisteredSuites()) {
        // The line break right after the name matters: GoogleTest closes a suite with a like line
        // that goes on with the time taken, and that one must not match. The count in the text
        // also fails a suite that was run only in part.
        At = Output.find("[----------] " + std::to_string(Suite.Tests.size()) + " tests from " + Suite.Name + "\n", At);
        // Leaves this helper only, before npos could become the start of the next search; the
        // calling test goes on with its own checks.
        ASSERT_NE(std::string::npos, At) << Suite.Name << " not run in order\n" << Output;
        for (const std::string& Test : Suite.Tests) {
            At = Output.find("[ RUN      ] " + Suite.Name + "." + Test + "\n", At);
            ASSERT_NE(std::string::npos, At) << Test << " not run in order\n" << Output;
        }
    }
    EXPECT_EQ(std::string::npos, Output.find("TestDivByZero")) << Output;
}

TEST(TextRunner, RunsBothSuitesInOrderAllPassingAndExitsZero)
{
    const TProgramRun Result = RunProgram(QUENBY_TESTS_CONSOLE);
    ExpectAllRunInOrder(Result.Output);
    EXPECT_NE(std::string::npos, Result.Output.find(PassedLine())) << Result.Output;
    EXPECT_EQ(0, Result.ExitCode);
}

TEST(TextRunner, TakesNoArgumentsOfItsOwn)
{
    const TProgramRun Result = RunProgram(QUENBY_TESTS_CONSOLE, {"--gtest_filter=TestICalculatorService.*"});
    // The count of all tests is expected although the filter names one suite, which shows that the
    // argument had no effect.
    EXPECT_NE(std::string::npos, Result.Output.find(PassedLine())) << Result.Output;
    EXPECT_EQ(0, Result.ExitCode);
}

TEST(TextRunner, ExitsOneWhenATestFails)
{
    const TProgramRun Result = RunProgram(BROKEN_QUENBY_TESTS_CONSOLE);
    ExpectAllRunInOrder(Result.Output);
    EXPECT_NE(std::string::npos, Result.Output.find("[  FAILED  ] TestICalculatorService.TestDoSum")) << Result.Output;
    EXPECT_NE(std::string::npos, Result.Output.find("quenby::EConvertError: broken on purpose")) << Result.Output;
    // Two tests do not pass, and the rest still have to be counted as passed: the run goes on
    // after a failure.
    EXPECT_NE(std::string::npos, Result.Output.find(PassedLine(2))) << Result.Output;
    EXPECT_EQ(1, Result.ExitCode);
}

struct TEnvironmentCase {
    // Becomes the end of the test's name, so it must be unique among the cases and made of
    // characters GoogleTest allows there.
    const char* Name;
    // Entries of the form NAME=value, which RunProgram splits at the first equals sign.
    std::vector<std::string> Variables;
};

class TextRunnerEnvironment : public testing::TestWithParam<TEnvironmentCase> {};

// GoogleTest would take these as settings; the verification program takes none.
TEST_P(TextRunnerEnvironment, StillRunsEveryTestOnceInOrder)
{
    const TProgramRun Result = RunProgram(QUENBY_TESTS_CONSOLE, {}, GetParam().Variables);
    ExpectAllRunInOrder(Result.Output);
    // The search in order would also succeed on output that holds the tests twice, as after a
    // repeat of 2; only the count tells that each ran once.
    EXPECT_EQ(quenby::test::RegisteredTestCount(), Occurrences(Result.Output, "[ RUN      ] ")) << Result.Output;
    EXPECT_NE(std::string::npos, Result.Output.find(PassedLine())) << Result.Output;
    EXPECT_EQ(0, Result.ExitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, TextRunnerEnvironment,
    testing::Values(TEnvironmentCase{"FilterOutEverything", {"GTEST_FILTER=-*"}},
                    TEnvironmentCase{"FilterOneSuite", {"GTEST_FILTER=TestICalculatorPresenter.*"}},
                    TEnvironmentCase{"TestBridgeFilter", {"TESTBRIDGE_TEST_ONLY=TestICalculatorService.TestDoSum"}},
                    TEnvironmentCase{"Shuffle", {"GTEST_SHUFFLE=1", "GTEST_RANDOM_SEED=7"}},
                    TEnvironmentCase{"RepeatNever", {"GTEST_REPEAT=0"}},
                    TEnvironmentCase{"RepeatTwice", {"GTEST_REPEAT=2"}},
                    TEnvironmentCase{"Shards", {"GTEST_TOTAL_SHARDS=3", "GTEST_SHARD_INDEX=1"}},
                    TEnvironmentCase{"Brief", {"GTEST_BRIEF=1"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TextRunner, FailFastFromTheEnvironmentStopsNothing)
{
    const TProgramRun Result = RunProgram(BROKEN_QUENBY_TESTS_CONSOLE, {}, {"GTEST_FAIL_FAST=1"});
    // The last registered test has to be found as well, so the run cannot have ended at the first
    // failure.
    ExpectAllRunInOrder(Result.Output);
    EXPECT_NE(std::string::npos, Result.Output.find(PassedLine(2))) << Result.Output;
    EXPECT_EQ(1, Result.ExitCode);
}

TEST(TextRunner, ARunWithNoTestIsNoSuccess)
{
    const TProgramRun Result = RunProgram(EMPTY_QUENBY_TESTS_CONSOLE);
    EXPECT_NE(std::string::npos, Result.Output.find("No test ran.\n")) << Result.Output;
    // Nothing failed here, yet the exit code is 1: a run without tests must not look like a passed
    // one.
    EXPECT_EQ(1, Result.ExitCode);
}

} // namespace
} // namespace quenby
