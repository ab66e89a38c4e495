/*
 * Compares floating-point values within a tolerance, and turns an exception that escapes a test
 * body into a fatal failure on a test marked with a property.
 */
#include "Checks.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>

namespace quenby {

namespace {

std::string Exact(long double Value)
{
    // With max_digits10 digits, two different values do not print alike.
    std::ostringstream Text;
    Text << std::setprecision(std::numeric_limits<long double>::max_digits10) << Value;
    return Text.str();
}

// A predicate format that always fails, so the report is exactly Text.
testing::AssertionResult Raised(const char*, const std::string& Text) { return testing::AssertionFailure() << Text; }

void ReportError(const std::string& ClassText, const std::string& Message)
{
    // Recorded first, because the assertion below always fails and returns from the function.
    testing::Test::RecordProperty(ErrorProperty, ClassText);
    ASSERT_PRED_FORMAT1(Raised, ClassText + ": " + Message);
}

} // namespace

testing::AssertionResult EqualsWithin(const char*, const char*, const char*, long double Expected, long double Actual,
                                      long double Delta)
{
    // A NaN makes this comparison false and so fails the check, as do two equal infinities, whose
    // difference is NaN.
    if (std::fabs(Expected - Actual) <= Delta) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "expected: <" << Exact(Expected) << "> but was: <" << Exact(Actual) << ">";
}

void ReportExceptions(const std::function<void()>& Body)
{
    try {
        Body();
    } catch (const std::exception& Failure) {
        ReportError(ClassName(typeid(Failure)), Failure.what());
    } catch (...) {
        ReportError("an exception of unknown class", "");
    }
}

} // namespace quenby
