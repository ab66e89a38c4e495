/*
 * Scripts mocks around a presenter and checks which calls it makes on them. SetUp scripts the
 * calls of the view's initialisation, makes the presenter and verifies, which also empties the
 * scripts. Each test then adds its own expectations, calls DoCalc and verifies again. The four
 * mocks outlive each such round, because the view mock hands the list and error-box mocks to the
 * presenter.
 */
#include "TestCalculatorPresenterIntfU.h"

#include "calculator/CalculatorOperators.h"
#include "common/CommonTypes.h"
#include "runtime/FailureKinds.h"
#include "verification/SuiteTest.h"

namespace quenby {

TestICalculatorPresenter::TestICalculatorPresenter(TPresenterFactory Factory) : FFactory(std::move(Factory)) {}

// Members are destroyed in reverse order of declaration, and the presenter is declared before the
// mocks, so without this line it would be released last, after the mocks had been freed.
TestICalculatorPresenter::~TestICalculatorPresenter() { FCalculatorPresenter = nullptr; }

// The expectations stand before the factory call because the presenter initialises its view while
// it is being made; nothing else is called on it before VerifyMocks.
void TestICalculatorPresenter::SetUp()
{
    FMockOperator = std::make_unique<TGUISelectableListMock>();
    FMockOperator->Expects(u"Clear");
    // One AddPair per entry of the operator table, so the expected count follows the table when it
    // changes.
    FMockOperator->Expects(u"AddPair", static_cast<int32_t>(CalculatorOperators().size()));
    FMockOperator->Expects(u"SetValue");

    FMockError = std::make_unique<TGUIEditMock>();
    FMockError->Expects(u"SetReadOnly").WithParams({true});
    FMockError->Expects(u"SetVisible").WithParams({false});

    FMockCalculatorService = std::make_unique<TCalculatorServiceMock>();

    FMockCalculatorView = std::make_unique<TCalculatorViewMock>();
    FMockCalculatorView->Expects(u"SetFirstOperand");
    FMockCalculatorView->Expects(u"SetSecondOperand");
    FMockCalculatorView->Expects(u"GetOperator").Returns(Query<IGUISelectableList>(FMockOperator.get()));
    FMockCalculatorView->Expects(u"SetCalcResultReadOnly");
    FMockCalculatorView->Expects(u"Error").Returns(Query<IGUIEdit>(FMockError.get()));

    FCalculatorPresenter = FFactory(Query<ICalculatorView>(FMockCalculatorView.get()),
                                    Query<ICalculatorService>(FMockCalculatorService.get()));
    // Also clears the scripts, so the initialisation calls do not count in the test that follows.
    VerifyMocks();
}

void TestICalculatorPresenter::TearDown()
{
    FMockOperator.reset();
    FMockError.reset();
}

// Verifies all four mocks first and resets them afterwards, which leaves every script empty for
// the next round. A test must therefore script everything it expects again, including GetOperator
// and Error, which SetUp had already scripted once.
void TestICalculatorPresenter::VerifyMocks()
{
    FMockOperator->Verify(u"Operand");
    FMockError->Verify(u"Error Edit");
    FMockCalculatorView->Verify(u"CalculatorView");
    FMockCalculatorService->Verify(u"CalculatorService");
    FMockCalculatorView->ResetMockData();
    FMockCalculatorService->ResetMockData();
    FMockOperator->ResetMockData();
    FMockError->ResetMockData();
}

// The operands go in as text and come out as numbers: for testDoSimpleMul the view answers "10"
// and "2", and the service must receive 10 and 2. This covers the presenter's conversion as well
// as its choice of service method.
void TestICalculatorPresenter::CheckCalculation(const std::u16string& Key, const std::u16string& Value,
                                                const std::u16string& First, const std::u16string& Second,
                                                const std::u16string& Operation, int32_t A, int32_t B,
                                                const TMockValue& Result)
{
    const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(Key, Value);
    FMockOperator->Expects(u"GetSelected").Returns(Pair);
    FMockCalculatorView->Expects(u"GetOperator").Returns(Query<IGUISelectableList>(FMockOperator.get()));
    FMockCalculatorView->Expects(u"FirstOperand").Returns(First);
    FMockCalculatorView->Expects(u"SecondOperand").Returns(Second);
    FMockCalculatorView->Expects(u"SetCalcResult");
    FMockCalculatorView->Expects(u"Error").Returns(Query<IGUIEdit>(FMockError.get()));
    FMockCalculatorService->Expects(Operation).WithParams({A, B}).Returns(Result);
    // A successful calculation hides the error box, which an earlier failure may have left
    // showing.
    FMockError->Expects(u"SetVisible").WithParams({false});

    FCalculatorPresenter->DoCalc();
    VerifyMocks();
}

void TestICalculatorPresenter::testDoSimpleSum() { CheckCalculation(u"+", u"add", u"1", u"2", u"DoSum", 1, 2, 3); }

void TestICalculatorPresenter::testDoSimpleDiff() { CheckCalculation(u"-", u"diff", u"1", u"2", u"DoDiff", 1, 2, -1); }

void TestICalculatorPresenter::testDoSimpleMul() { CheckCalculation(u"*", u"mul", u"10", u"2", u"DoMul", 10, 2, 20); }

void TestICalculatorPresenter::testDoSimpleDiv()
{
    // The L suffixes make the scripted quotient a long double, 3.33...; 10 / 3 on integers would
    // give 3.
    CheckCalculation(u"/", u"div", u"10", u"3", u"DoDiv", 10, 3, 10.0L / 3.0L);
}

// Written out instead of using CheckCalculation, which scripts a service result, a SetCalcResult
// call and a hidden error box. Here DoDiv raises, no SetCalcResult is scripted, and the error box
// must be shown.
void TestICalculatorPresenter::testDoDivWithDivByZeroException()
{
    const Ref<ISSKeyValue> Pair = TSSKeyValue::CreateNew(u"/", u"div");
    FMockOperator->Expects(u"GetSelected").Returns(Pair);
    FMockCalculatorView->Expects(u"GetOperator").Returns(Query<IGUISelectableList>(FMockOperator.get()));
    FMockCalculatorView->Expects(u"FirstOperand").Returns(u"10");
    FMockCalculatorView->Expects(u"SecondOperand").Returns(u"0");
    FMockCalculatorView->Expects(u"Error").Returns(Query<IGUIEdit>(FMockError.get()));
    FMockCalculatorService->Expects(u"DoDiv").Raises<EDivByZero>();
    FMockError->Expects(u"SetVisible").WithParams({true});
    FMockError->Expects(u"SetText").WithParams({nullptr});

    FCalculatorPresenter->DoCalc();
    VerifyMocks();
}

void RegisterTestICalculatorPresenter(const TestICalculatorPresenter::TPresenterFactory& Factory)
{
    // RegisterSuite copies Factory into each test it registers, so the caller's object need not
    // live until the tests run.
    RegisterSuite(TestICalculatorPresenterName, TestICalculatorPresenterTests, Factory);
}

} // namespace quenby
