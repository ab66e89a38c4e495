// The checks the suites make, in GoogleTest's terms: exact-or-within-tolerance float equality,
// "raises this class or one derived from it", and the report of an exception that leaves a test
// (its class and message), which a runner counts as an error rather than a failed check.
#pragma once

#include "runtime/ClassName.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>

namespace quenby {

// For ASSERT_PRED_FORMAT3: passes when |Expected - Actual| <= Delta, at extended precision.
testing::AssertionResult EqualsWithin(const char* ExpectedText, const char* ActualText, const char* DeltaText,
                                      long double Expected, long double Actual, long double Delta);

// For ASSERT_PRED_FORMAT1: passes when Body raises E or a class derived from E; otherwise names
// the expected class and the one raised, or "nothing".
template <class E>
testing::AssertionResult RaisesClass(const char*, const std::function<void()>& Body)
{
    try {
        Body();
    } catch (const E&) {
        return testing::AssertionSuccess();
    } catch (const std::exception& Other) {
        return testing::AssertionFailure()
               << "Expected exception " << ClassName(typeid(E)) << ", but was " << ClassName(typeid(Other));
    } catch (...) {
        return testing::AssertionFailure()
               << "Expected exception " << ClassName(typeid(E)) << ", but was an exception of unknown class";
    }
    return testing::AssertionFailure() << "Expected exception " << ClassName(typeid(E)) << ", but was nothing";
}

// The test property that marks a test ended by an exception.
inline constexpr const char* ErrorProperty = "error";

// Runs Body; an exception that leaves it becomes a fatal failure "<class>: <message>" and marks
// the current test with ErrorProperty.
void ReportExceptions(const std::function<void()>& Body);

} // namespace quenby
