// TSuiteTest: one test of a suite - an instance of the suite's fixture that runs one of its test
// methods between the fixture's SetUp and TearDown. RegisterSuite registers one such test per
// method, in the order given, so a runner lists suites and tests exactly as they were registered:
//
//     RegisterSuite<TestICalculatorService>("TestICalculatorService",
//                                           {{"TestDoSum", &TestICalculatorService::TestDoSum}}, Factory);
//
// An exception that leaves SetUp, the method or TearDown is reported with its class and message.
#pragma once

#include "verification/Checks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace quenby {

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

template <class Fixture, class... Args>
void RegisterSuite(const char* SuiteName,
                   std::initializer_list<std::pair<const char*, typename TSuiteTest<Fixture>::TMethod>> Methods,
                   const Args&... FixtureArgs)
{
    for (const auto& Entry : Methods) {
        const typename TSuiteTest<Fixture>::TMethod Method = Entry.second;
        // GoogleTest owns and deletes the instances its factory makes.
        testing::RegisterTest(
            SuiteName, Entry.first, nullptr, nullptr, __FILE__, __LINE__,
            [=]() -> TSuiteTest<Fixture>* { return new TSuiteTest<Fixture>(Method, FixtureArgs...); });
    }
}

} // namespace quenby
