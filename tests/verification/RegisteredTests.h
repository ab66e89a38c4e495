// The suites and tests the verification program registers, in order, as the runners show them:
// read from the suites' own lists, so the runners' tests copy none of them.
#pragma once

#include "verification/TestCalculatorPresenterIntfU.h"
#include "verification/TestCalculatorServiceIntfU.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quenby::test {

struct TRegisteredSuite {
    std::string Name;
    std::vector<std::string> Tests;
};

inline std::vector<TRegisteredSuite> RegisteredSuites()
{
    std::vector<TRegisteredSuite> Suites(2);
    Suites[0].Name = TestICalculatorServiceName;
    for (const auto& Test : TestICalculatorServiceTests) {
        Suites[0].Tests.emplace_back(Test.Name);
    }
    Suites[1].Name = TestICalculatorPresenterName;
    for (const auto& Test : TestICalculatorPresenterTests) {
        Suites[1].Tests.emplace_back(Test.Name);
    }
    return Suites;
}

inline std::size_t RegisteredTestCount()
{
    return TestICalculatorServiceTests.size() + TestICalculatorPresenterTests.size();
}

} // namespace quenby::test
