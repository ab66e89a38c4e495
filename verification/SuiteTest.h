// TSuiteTest: one test of a suite - an instance of the suite's fixture that runs one of its test
// methods between the fixture's SetUp and TearDown. A suite's header lists its tests once, as
// TSuiteMethods; RegisterSuite registers one TSuiteTest per entry, in that order, so a runner
// lists suites and tests exactly as they were listed:
//
//     inline constexpr std::array<TSuiteMethod<TestICalculatorService>, 1> TestICalculatorServiceTests{
//         {{"TestDoSum", &TestICalculatorService::TestDoSum}}};
//     RegisterSuite(TestICalculatorServiceName, TestICalculatorServiceTests, Factory);
//
// An exception that leaves SetUp, the method or TearDown is reported with its class and message.
#pragma once

#include "verification/Checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <utility>

namespace quenby {

// One registered test of a suite: its name and the fixture's method it runs.
template <class Fixture>
struct TSuiteMethod {
    const char* Name;
    void (Fixture::*Method)();
};

// Not final: GoogleTest derives from the fixture class it registers.
template <class Fixture>
class TSuiteTest : public Fixture {
public:
    using TMethod = void (Fixture::*)();

    template <class... Args>
    explicit TSuiteTest(TMethod Method, Args&&... FixtureArgs)
        : Fixture(std::forward<Args>(FixtureArgs)...), FMethod(Method)
    {}

    void SetUp() override
    {
        ReportExceptions([this] { Fixture::SetUp(); });
    }
    void TestBody() override
    {
        ReportExceptions([this] { (this->*FMethod)(); });
    }
    void TearDown() override
    {
        ReportExceptions([this] { Fixture::TearDown(); });
    }

private:
    TMethod FMethod;
};

template <class Fixture, std::size_t Count, class... Args>
void RegisterSuite(const char* SuiteName, const std::array<TSuiteMethod<Fixture>, Count>& Methods,
                   const Args&... FixtureArgs)
{
    for (const TSuiteMethod<Fixture>& Entry : Methods) {
        const typename TSuiteTest<Fixture>::TMethod Method = Entry.Method;
        // GoogleTest owns and deletes the instances its factory makes.
        testing::RegisterTest(
            SuiteName, Entry.Name, nullptr, nullptr, __FILE__, __LINE__,
            [=]() -> TSuiteTest<Fixture>* { return new TSuiteTest<Fixture>(Method, FixtureArgs...); });
    }
}

} // namespace quenby
