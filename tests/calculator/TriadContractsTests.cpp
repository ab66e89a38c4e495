// The triad's contracts are found by their registered identifiers: a query with any other
// identifier would miss the object that implements them.
#include "calculator/CalculatorPresenterIntfU.h"
#include "calculator/CalculatorServiceIntfU.h"
#include "calculator/CalculatorViewIntfU.h"

#include <gtest/gtest.h>

namespace quenby {
namespace {

TEST(TriadContracts, IdentifiersAreTheRegisteredOnes)
{
    EXPECT_EQ(ICalculatorView::IID.ToString(), "{471E3657-C6CE-49A3-BCB4-8FA6AF611DAD}");
    EXPECT_EQ(ICalculatorPresenter::IID.ToString(), "{11A1B1FE-FFFD-4F17-96E3-FC16DA6B398B}");
    EXPECT_EQ(ICalculatorService::IID.ToString(), "{AFBF5C89-AFCA-4A5E-85A2-C4EAEF70D50E}");
}

} // namespace
} // namespace quenby
