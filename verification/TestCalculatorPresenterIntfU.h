// TestICalculatorPresenter: the suite that checks a presenter in isolation. Its view, the view's
// operator list and error box, and its service are mocks; each test scripts the calls it expects,
// calls DoCalc once and verifies every mock. SetUp verifies the initialisation of the view. The
// registered suite checks TCalculatorPresenter.
#pragma once

#include "calculator/CalculatorPresenterIntfU.h"
#include "calculator/CalculatorServiceIntfU.h"
#include "calculator/CalculatorViewIntfU.h"
#include "runtime/Ref.h"
#include "verification/MockObjects/CalculatorServiceMockU.h"
#include "verification/MockObjects/CalculatorViewMockU.h"
#include "verification/MockObjects/EditIntfMockU.h"
#include "verification/MockObjects/SelectableListIntfMockU.h"
#include "verification/SuiteTest.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace quenby {

class TestICalculatorPresenter : public testing::Test {
public:
    using TPresenterFactory =
        std::function<Ref<ICalculatorPresenter>(const Ref<ICalculatorView>&, const Ref<ICalculatorService>&)>;

    // Factory makes the presenter under test over a view and a service.
    explicit TestICalculatorPresenter(TPresenterFactory Factory);
    // Releases the presenter before the view and service mocks it refers to are freed.
    ~TestICalculatorPresenter() override;

    void testDoSimpleSum();
    void testDoSimpleDiff();
    void testDoSimpleMul();
    void testDoSimpleDiv();
    void testDoDivWithDivByZeroException();

protected:
    void SetUp() override;
    // Frees the list and error-box mocks only, as the presenter still refers to the other two.
    void TearDown() override;

private:
    // Scripts one successful calculation: Key selected, the operands' texts, the service's
    // Operation expecting the two numbers and answering Result; then calls DoCalc and verifies.
    void CheckCalculation(const std::u16string& Key, const std::u16string& Value, const std::u16string& First,
                          const std::u16string& Second, const std::u16string& Operation, int32_t A, int32_t B,
                          const TMockValue& Result);
    void VerifyMocks();

    TPresenterFactory FFactory;
    Ref<ICalculatorPresenter> FCalculatorPresenter;
    std::unique_ptr<TCalculatorServiceMock> FMockCalculatorService;
    std::unique_ptr<TCalculatorViewMock> FMockCalculatorView;
    std::unique_ptr<TGUISelectableListMock> FMockOperator;
    std::unique_ptr<TGUIEditMock> FMockError;
};

// The suite's name and its tests, in the order they are registered; what registration, the
// suite's own tests and the runners' tests read.
inline constexpr const char* TestICalculatorPresenterName = "TestICalculatorPresenter";
inline constexpr std::array<TSuiteMethod<TestICalculatorPresenter>, 5> TestICalculatorPresenterTests{{
    {"testDoSimpleSum", &TestICalculatorPresenter::testDoSimpleSum},
    {"testDoSimpleDiff", &TestICalculatorPresenter::testDoSimpleDiff},
    {"testDoSimpleMul", &TestICalculatorPresenter::testDoSimpleMul},
    {"testDoSimpleDiv", &TestICalculatorPresenter::testDoSimpleDiv},
    {"testDoDivWithDivByZeroException", &TestICalculatorPresenter::testDoDivWithDivByZeroException},
}};

// Registers the suite and its tests, in order, over presenters that Factory makes.
void RegisterTestICalculatorPresenter(const TestICalculatorPresenter::TPresenterFactory& Factory);

} // namespace quenby
