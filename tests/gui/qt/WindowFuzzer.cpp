// Fuzzer for whole calculations through the real window, presenter and service on the offscreen
// platform: whatever the operand texts, a click on Button1 must show exactly the result of the operands
// as the reference reads them, calculated by the operators' table, or exactly the error line, and
// leave the result box alone on a refusal. The operations themselves are the service's tests' and
// the quotient fuzzer's; this one reads the operators from the table and knows none of them.
//
// Input: one byte choosing the operator (low two bits) and the decimal separator (third bit),
// one byte giving how many of the following bytes make the first operand, then the operands
// (see tests/fuzz/FuzzInput.h for how bytes become text).
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/IntegerReference.h"
#include "tests/support/qt/RealTriad.h"

#include "calculator/CalculatorOperators.h"
#include "calculator/CalculatorServiceU.h"
#include "gui/qt/support/QtText.h"
#include "runtime/Exception.h"
#include "runtime/FormatSettings.h"
#include "runtime/Utf.h"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace quenby;
using quenby::fuzz::Fail;

// The triad under test and the oracle's own service, made once and left for the end of the
// process: a counted object released by a static destructor could outlive the live-object count.
struct TFuzzed {
    test::TRealTriad Triad;
    Ref<ICalculatorService> OracleService = Make<TCalculatorService>();
};
TFuzzed* Fuzzed = nullptr;

// Shows what the window shows beside what it should, for the finding's report.
[[noreturn]] void FailShowing(const char* What, const QString& Shown, const std::u16string& Wanted)
{
    std::fprintf(stderr, "shown:  %s\nwanted: %s\n", ToUtf8(FromQString(Shown)).c_str(), ToUtf8(Wanted).c_str());
    Fail(What);
}

// What the window must show after the click: a result, or the error line's text.
struct TOutcome {
    std::optional<std::u16string> Result;
    std::u16string Error;
};

TOutcome Expected(const std::u16string& FirstText, const TCalculatorOperator& Operator,
                  const std::u16string& SecondText)
{
    const std::optional<int32_t> First = reference::WholeNumber(FirstText);
    if (!First) {
        return {std::nullopt, u"Error: ''" + FirstText + u"'' is not a valid integer value"};
    }
    const std::optional<int32_t> Second = reference::WholeNumber(SecondText);
    if (!Second) {
        return {std::nullopt, u"Error: ''" + SecondText + u"'' is not a valid integer value"};
    }
    try {
        return {Operator.Calculate(*Fuzzed->OracleService, *First, *Second), {}};
    } catch (const Exception& Failure) {
        return {std::nullopt, u"Error: " + Failure.Message()};
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int Argc = 1;
    static char Name[] = "WindowFuzzer";
    static char* Argv[] = {Name, nullptr};
    static QApplication Application(Argc, Argv);
    Fuzzed = new TFuzzed;
    Fuzzed->Triad.Window.show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size < 2) {
        return 0;
    }
    // Bits 0, 1 and 3 up pick the operator, bit 2 the separator.
    const std::size_t Index = ((Data[0] >> 3U) * 4U + (Data[0] & 3U)) % CalculatorOperators().size();
    const TCalculatorOperator& Operator = CalculatorOperators()[Index];
    const char16_t Separator = (Data[0] & 4U) != 0 ? u',' : u'.';
    const std::size_t FirstSize = std::min<std::size_t>(Data[1], Size - 2);
    const std::u16string FirstText = fuzz::DecodeText(Data + 2, FirstSize);
    const std::u16string SecondText = fuzz::DecodeText(Data + 2 + FirstSize, Size - 2 - FirstSize);

    test::TRealTriad& Triad = Fuzzed->Triad;
    FormatSettings().DecimalSeparator = Separator;
    Triad.Operators->setCurrentIndex(static_cast<int>(Index));
    const QString ResultBefore = Triad.Result->text();
    Triad.Calculate(FirstText, SecondText);

    const TOutcome Outcome = Expected(FirstText, Operator, SecondText);
    if (Outcome.Result) {
        if (FromQString(Triad.Result->text()) != *Outcome.Result) {
            FailShowing("the result box shows another result", Triad.Result->text(), *Outcome.Result);
        }
        if (!Triad.ErrorLine->isHidden()) {
            Fail("the error line stays visible after a result");
        }
    } else {
        if (Triad.ErrorLine->isHidden() || FromQString(Triad.ErrorLine->text()) != Outcome.Error) {
            FailShowing("the error line does not show the refusal", Triad.ErrorLine->text(), Outcome.Error);
        }
        if (Triad.Result->text() != ResultBefore) {
            Fail("a refusal changed the result box");
        }
    }
    return 0;
}
