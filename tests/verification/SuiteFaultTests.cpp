// The two suites catch real faults: each suite's test methods are run here, one at a time and
// with their failures intercepted, against presenters and services broken on purpose.
#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorPresenterU.h"
#include "calculator/CalculatorServiceU.h"
#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"
#include "runtime/InterfacedObject.h"
#include "tests/support/ForwardingCalculatorService.h"
#include "verification/SuiteTest.h"
#include "verification/TestCalculatorPresenterIntfU.h"
#include "verification/TestCalculatorServiceIntfU.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace quenby {
namespace {

// Runs the suites' own test methods inside other tests, to see that they fail when they should.
// RunCase builds the suite's fixture around a factory, takes its failures away from GoogleTest and
// answers them in this struct, so a failure expected here does not fail the program. The first
// half gives the presenter suite a presenter with one flaw at a time, the second half does the
// same for the service suite. In both, the real class must pass, so that a failure can be put down
// to the flaw.
struct TCaseOutcome {
    bool Passed = true;
    bool FailedInSetUp = false;
    // Every failure's message, one after another.
    std::string Report;
};

// Runs one test method as GoogleTest would: SetUp, the method unless SetUp failed fatally,
// TearDown, and the fixture's end.
template <class Fixture, class... Args>
TCaseOutcome RunCase(typename TSuiteTest<Fixture>::TMethod Method, const Args&... FixtureArgs)
{
    // Declared outside the block below, because the reporter writes into it until the block ends
    // and it is read afterwards.
    testing::TestPartResultArray Results;
    TCaseOutcome Outcome;
    {
        // Collects the failures of this thread while it lives. The case is declared after it and
        // so destroyed before it, which means that failures raised while the fixture is freed are
        // collected too.
        const testing::ScopedFakeTestPartResultReporter Reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &Results);
        TSuiteTest<Fixture> Case(Method, FixtureArgs...);
        Case.SetUp();
        // Any result recorded during SetUp counts here. The method is then skipped, but TearDown
        // still runs.
        Outcome.FailedInSetUp = Results.size() > 0;
        if (!Outcome.FailedInSetUp) {
            Case.TestBody();
        }
        Case.TearDown();
    }
    for (int I = 0; I < Results.size(); ++I) {
        Outcome.Passed = Outcome.Passed && !Results.GetTestPartResult(I).failed();
        // Messages are joined in the order they came, so the report begins with the first failure;
        // the tables below compare only that beginning.
        Outcome.Report += Results.GetTestPartResult(I).message();
        Outcome.Report += '\n';
    }
    return Outcome;
}

// ---- the presenter suite ----

enum class TFlaw {
    // The control case: with no flaw the fake must pass the whole suite, or a failure with a flaw
    // would prove nothing.
    None,
    ReadsSecondOperandFirst,
    SwapsOperands,
    ShowsErrorBoxAfterSuccess,
    LetsFailuresOut,
    ClearsListTwice,
    ForgetsResultReadOnly,
    HidesErrorBoxBeforeReadOnly,
    // Not caught by the suite, and must not be: it tells the suite's order of freeing apart.
    CallsViewWhenDestroyed,
};

// A presenter that does what TCalculatorPresenter does, but for one flaw.
class TFlawedPresenter final : public TInterfaced<ICalculatorPresenter> {
public:
    TFlawedPresenter(const Ref<ICalculatorView>& View, const Ref<ICalculatorService>& Service, TFlaw Flaw)
        : FView(View.Get()), FService(Service), FFlaw(Flaw)
    {
        // The view is set up while the presenter is being made, so the flaws in InitView show up
        // in the suite's SetUp and not in its test methods. FFlaw is already set by then.
        InitView();
    }

    // The view mock must still be alive here; the sanitizer build reports it otherwise.
    ~TFlawedPresenter() override
    {
        if (FFlaw == TFlaw::CallsViewWhenDestroyed) {
            FView->SetFirstOperand(u"");
        }
    }

private:
    void InitView()
    {
        // The order of these calls matters, not only their effect: the suite's mocks report a call
        // that comes out of turn, and two of the flaws change nothing but a call's place or
        // number.
        FView->SetFirstOperand(u"0");
        FView->SetSecondOperand(u"0");
        const Ref<IGUISelectableList> Operators = FView->GetOperator();
        Operators->Clear();
        if (FFlaw == TFlaw::ClearsListTwice) {
            Operators->Clear();
        }
        for (const TCalculatorOperator& Operator : CalculatorOperators()) {
            Operators->AddPair(std::u16string(1, Operator.Key), std::u16string(Operator.Shown));
        }
        Operators->SetValue(std::u16string(1, CalculatorOperators().front().Key));
        if (FFlaw != TFlaw::ForgetsResultReadOnly) {
            FView->SetCalcResultReadOnly(true);
        }
        const Ref<IGUIEdit> ErrorBox = FView->Error();
        if (FFlaw == TFlaw::HidesErrorBoxBeforeReadOnly) {
            // The box ends up in the same state as with the calls below; only their order is
            // wrong.
            ErrorBox->SetVisible(false);
            ErrorBox->SetReadOnly(true);
        } else {
            ErrorBox->SetReadOnly(true);
            ErrorBox->SetVisible(false);
        }
    }

    void DoCalc() override
    {
        try {
            Calculate();
        } catch (const Exception& Failure) {
            if (FFlaw == TFlaw::LetsFailuresOut) {
                // Rethrows the same exception, so the suite's report still names its own class,
                // EDivByZero.
                throw;
            }
            const Ref<IGUIEdit> ErrorBox = FView->Error();
            ErrorBox->SetVisible(true);
            ErrorBox->SetText(u"Error: " + Failure.Message());
        }
    }

    void Calculate()
    {
        const TCalculatorOperator* Operator =
            FindCalculatorOperator(FView->GetOperator()->GetSelected()->GetKey().at(0));
        if (Operator == nullptr) {
            throw Exception(u"Not valid operator");
        }
        int32_t First = 0;
        int32_t Second = 0;
        // Both ways read the same numbers; only the order of the two calls on the view differs.
        if (FFlaw == TFlaw::ReadsSecondOperandFirst) {
            Second = StrToInt(FView->SecondOperand());
            First = StrToInt(FView->FirstOperand());
        } else {
            First = StrToInt(FView->FirstOperand());
            Second = StrToInt(FView->SecondOperand());
        }
        if (FFlaw == TFlaw::SwapsOperands) {
            // Swapped after both reads, so the view sees nothing unusual and only the service gets
            // the wrong arguments.
            std::swap(First, Second);
        }
        FView->SetCalcResult(Operator->Calculate(*FService, First, Second));
        // Hides the box after a success; the flaw shows it instead. An operator that raises skips
        // this line and the one above, and DoCalc then shows the box with the message.
        FView->Error()->SetVisible(FFlaw == TFlaw::ShowsErrorBoxAfterSuccess);
    }

    void OpenAnotherTriad() override {}

    // A plain pointer, which does not keep the view alive, while the service is held by a Ref.
    // Whoever frees the presenter has to free it before the view.
    ICalculatorView* const FView;
    const Ref<ICalculatorService> FService;
    const TFlaw FFlaw;
};

TestICalculatorPresenter::TPresenterFactory Flawed(TFlaw Flaw)
{
    // The flaw is captured by value, since the factory is used after this function has returned.
    return [Flaw](const Ref<ICalculatorView>& View, const Ref<ICalculatorService>& Service) {
        return Ref<ICalculatorPresenter>(Make<TFlawedPresenter>(View, Service, Flaw));
    };
}

const TestICalculatorPresenter::TPresenterFactory RealPresenter = [](const Ref<ICalculatorView>& View,
                                                                     const Ref<ICalculatorService>& Service) {
    return Ref<ICalculatorPresenter>(Make<TCalculatorPresenter>(View, Service));
};

// The names of the suite's tests, less Left out.
template <std::size_t Count, class Fixture>
std::vector<std::string> TestNames(const std::array<TSuiteMethod<Fixture>, Count>& Tests, const char* Left = "")
{
    std::vector<std::string> Names;
    for (const TSuiteMethod<Fixture>& Test : Tests) {
        if (std::string(Test.Name) != Left) {
            Names.emplace_back(Test.Name);
        }
    }
    return Names;
}

// Both are needed: the real presenter shows that the suite accepts correct code, the fake that
// nothing in it except its flaw can make the suite fail.
TEST(PresenterSuite, PassesTheRealPresenterAndTheFlawlessFake)
{
    for (const auto& [Name, Method] : TestICalculatorPresenterTests) {
        SCOPED_TRACE(Name);
        const TCaseOutcome Real = RunCase<TestICalculatorPresenter>(Method, RealPresenter);
        EXPECT_TRUE(Real.Passed) << Real.Report;
        const TCaseOutcome Fake = RunCase<TestICalculatorPresenter>(Method, Flawed(TFlaw::None));
        EXPECT_TRUE(Fake.Passed) << Fake.Report;
    }
}

TEST(PresenterSuite, FreesTheViewMockOnlyAfterThePresenter)
{
    // The fake's destructor calls the view once more. If the suite freed the view first, that call
    // would reach a dead object.
    const TCaseOutcome Outcome = RunCase<TestICalculatorPresenter>(&TestICalculatorPresenter::testDoSimpleSum,
                                                                   Flawed(TFlaw::CallsViewWhenDestroyed));
    EXPECT_TRUE(Outcome.Passed) << Outcome.Report;
}

struct TFlawCase {
    const char* Name;
    TFlaw Flaw;
    // The methods that must fail; the others must pass.
    std::vector<std::string> Failing;
    // True for the flaws in InitView, which runs while the presenter is being made, and false for
    // those in the calculation.
    bool InSetUp;
    // What the failure report must begin with: the class raised and the mock's verify message.
    std::string ReportStart;
};

class PresenterSuiteCatches : public testing::TestWithParam<TFlawCase> {};

// Runs every method against the flaw, not just those that should fail, so a flaw that also upset
// an unrelated method would be noticed.
TEST_P(PresenterSuiteCatches, Flaw)
{
    const TFlawCase& Row = GetParam();
    for (const auto& [Name, Method] : TestICalculatorPresenterTests) {
        SCOPED_TRACE(Name);
        const TCaseOutcome Outcome = RunCase<TestICalculatorPresenter>(Method, Flawed(Row.Flaw));
        const bool MustFail = std::find(Row.Failing.begin(), Row.Failing.end(), Name) != Row.Failing.end();
        EXPECT_EQ(!MustFail, Outcome.Passed) << Outcome.Report;
        if (MustFail) {
            EXPECT_EQ(Row.InSetUp, Outcome.FailedInSetUp);
            // Position 0 means that the report begins with this text, so the first failure must be
            // the expected one; later ones may follow.
            EXPECT_EQ(0U, Outcome.Report.find(Row.ReportStart)) << Outcome.Report;
        }
    }
}

const std::vector<std::string> EveryTest = TestNames(TestICalculatorPresenterTests);
// The division by zero leaves Calculate before the last line, so a wrong SetVisible there never
// happens in that test.
const std::vector<std::string> SuccessfulCalculations =
    TestNames(TestICalculatorPresenterTests, "testDoDivWithDivByZeroException");

// The unexpected call is the first one out of turn, not always the wrong one itself. When the
// read-only call is forgotten, the next call on the view is Error, and that is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Flaws, PresenterSuiteCatches,
    testing::Values(TFlawCase{"ReadsSecondOperandFirst", TFlaw::ReadsSecondOperandFirst, EveryTest, false,
                              "quenby::EMockVerifyException: CalculatorView\nUnexpected call to SecondOperand"},
                    // The failing division expects its service call with any arguments.
                    TFlawCase{"SwapsOperands", TFlaw::SwapsOperands, SuccessfulCalculations, false,
                              "quenby::EMockVerifyException: CalculatorService\nUnexpected call to Do"},
                    TFlawCase{"ShowsErrorBoxAfterSuccess", TFlaw::ShowsErrorBoxAfterSuccess, SuccessfulCalculations,
                              false, "quenby::EMockVerifyException: Error Edit\nUnexpected call to SetVisible(True)"},
                    TFlawCase{"LetsFailuresOut",
                              TFlaw::LetsFailuresOut,
                              {"testDoDivWithDivByZeroException"},
                              false,
                              "quenby::EDivByZero: "},
                    TFlawCase{"ClearsListTwiceWhenStarting", TFlaw::ClearsListTwice, EveryTest, true,
                              "quenby::EMockVerifyException: Operand\nUnexpected call to Clear"},
                    TFlawCase{"ForgetsResultReadOnlyWhenStarting", TFlaw::ForgetsResultReadOnly, EveryTest, true,
                              "quenby::EMockVerifyException: CalculatorView\nUnexpected call to Error"},
                    TFlawCase{"HidesErrorBoxBeforeReadOnlyWhenStarting", TFlaw::HidesErrorBoxBeforeReadOnly, EveryTest,
                              true, "quenby::EMockVerifyException: Error Edit\nUnexpected call to SetVisible(False)"}),
    [](const testing::TestParamInfo<TFlawCase>& Info) { return std::string(Info.param.Name); });

// ---- the service suite ----

enum class TServiceFlaw {
    None,
    DiffReversed,
    SumRaises,
    DivByZeroRaisesOtherClass,
    DivByZeroRaisesDerived,
    DivByZeroReturns
};

// Tells apart a check for the exact class from one that accepts derived classes; the suite is
// expected to accept this one.
class EZeroDivideDerived : public EZeroDivide {
public:
    using EZeroDivide::EZeroDivide;
};

// The real arithmetic but for one flaw; counts its divisions.
class TFlawedService final : public TForwardingCalculatorService<TInterfaced<ICalculatorService>> {
public:
    // The count lives with the caller, because RunCase frees the service before the count is read.
    // The number must outlive the service.
    TFlawedService(TServiceFlaw Flaw, int* Divisions) : FFlaw(Flaw), FDivisions(Divisions) {}

private:
    int32_t DoSum(int32_t a, int32_t b) override
    {
        if (FFlaw == TServiceFlaw::SumRaises) {
            throw EConvertError(u"no sums today");
        }
        return TForwardingCalculatorService::DoSum(a, b);
    }
    int32_t DoDiff(int32_t a, int32_t b) override
    {
        // The arguments change places, so a difference of -10 comes out as 10.
        return FFlaw == TServiceFlaw::DiffReversed ? TForwardingCalculatorService::DoDiff(b, a)
                                                   : TForwardingCalculatorService::DoDiff(a, b);
    }
    long double DoDiv(long double a, long double b) override
    {
        // Counted before the check for zero, so a division that raises counts as well: four
        // quotients and one division by zero make 5.
        ++*FDivisions;
        if (b == 0.0L) {
            switch (FFlaw) {
            case TServiceFlaw::DivByZeroRaisesOtherClass:
                throw EDivByZero(u"Div by 0");
            case TServiceFlaw::DivByZeroRaisesDerived:
                throw EZeroDivideDerived(u"Div by 0");
            case TServiceFlaw::DivByZeroReturns:
                return 0.0L;
            // The other flaws do not concern division, so they leave the zero to the real
            // arithmetic, just as None does.
            default:
                break;
            }
        }
        return TForwardingCalculatorService::DoDiv(a, b);
    }

    const TServiceFlaw FFlaw;
    int* const FDivisions;
};

using TServiceMethod = TSuiteTest<TestICalculatorService>::TMethod;

// One row is one method run against one flaw, unlike the presenter's table, where each flaw is run
// against every method.
struct TServiceCase {
    const char* Name;
    TServiceFlaw Flaw;
    TServiceMethod Method;
    // The start of the report, "" when the method must pass.
    std::string ReportStart;
    // Shows how far the method got: 5 means that it reached the division by zero, 0 that it never
    // divided.
    int Divisions;
};

TEST(RealService, PassesEveryTestOfTheServiceSuite)
{
    for (const auto& [Name, Method] : TestICalculatorServiceTests) {
        SCOPED_TRACE(Name);
        const TCaseOutcome Outcome =
            RunCase<TestICalculatorService>(Method, TestICalculatorService::TServiceFactory([] {
                                                // A new service for each call of the factory, so no
                                                // test method sees what another one left behind.
                                                return Ref<ICalculatorService>(Make<TCalculatorService>());
                                            }));
        EXPECT_TRUE(Outcome.Passed) << Outcome.Report;
    }
}

class ServiceSuite : public testing::TestWithParam<TServiceCase> {};

TEST_P(ServiceSuite, ChecksTheService)
{
    const TServiceCase& Row = GetParam();
    // The factory captures this by reference, which holds because the factory is used only within
    // RunCase, while this function is still running.
    int Divisions = 0;
    const TCaseOutcome Outcome =
        RunCase<TestICalculatorService>(Row.Method, TestICalculatorService::TServiceFactory([&Row, &Divisions] {
                                            return Ref<ICalculatorService>(Make<TFlawedService>(Row.Flaw, &Divisions));
                                        }));
    // An empty start means that the method must pass. The next check then holds for any report,
    // since an empty text is found at position 0.
    EXPECT_EQ(Row.ReportStart.empty(), Outcome.Passed) << Outcome.Report;
    EXPECT_EQ(0U, Outcome.Report.find(Row.ReportStart)) << Outcome.Report;
    EXPECT_EQ(Row.Divisions, Divisions);
}

// The reversed difference is stopped by the first check, which expects -10 and gets 10. The three
// division rows that change the error all reach the fifth division: another class and a plain
// return fail there, a derived class passes.
INSTANTIATE_TEST_SUITE_P(
    Services, ServiceSuite,
    testing::Values(
        TServiceCase{"RealDivDividesFiveTimes", TServiceFlaw::None, &TestICalculatorService::TestDoDiv, "", 5},
        TServiceCase{"DiffReversedStopsAtTheFirstCheck", TServiceFlaw::DiffReversed,
                     &TestICalculatorService::TestDoDiff, "Expected equality of these values:\n  -10\n", 0},
        TServiceCase{"SumRaisingIsReportedByClassAndMessage", TServiceFlaw::SumRaises,
                     &TestICalculatorService::TestDoSum, "quenby::EConvertError: no sums today", 0},
        TServiceCase{"DivByZeroOfAnotherClassFailsAfterFourQuotients", TServiceFlaw::DivByZeroRaisesOtherClass,
                     &TestICalculatorService::TestDoDiv,
                     "Expected exception quenby::EZeroDivide, but was quenby::EDivByZero", 5},
        TServiceCase{"DivByZeroOfADerivedClassPasses", TServiceFlaw::DivByZeroRaisesDerived,
                     &TestICalculatorService::TestDoDiv, "", 5},
        TServiceCase{"DivByZeroThatReturnsFails", TServiceFlaw::DivByZeroReturns, &TestICalculatorService::TestDoDiv,
                     "Expected exception quenby::EZeroDivide, but was nothing", 5}),
    [](const testing::TestParamInfo<TServiceCase>& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace quenby
