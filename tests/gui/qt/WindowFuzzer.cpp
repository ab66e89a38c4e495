// Fuzzer for whole calculations through the real window, presenter and service on the offscreen
// platform: whatever the operand texts, "Do Calc" must show exactly the result the references
// give, or exactly the error line, and leave the result box alone on a refusal.
//
// Input: one byte choosing the operator (low two bits) and the decimal separator (third bit),
// one byte giving how many of the following bytes make the first operand, then the operands
// (see tests/fuzz/FuzzInput.h for how bytes become text).
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/IntegerReference.h"
#include "tests/fuzz/QuotientReference.h"
#include "tests/support/qt/RealTriad.h"

#include "calculator/CalculatorOperators.h"
#include "gui/qt/QtText.h"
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

test::TRealTriad* Triad = nullptr;

std::u16string Widen(const std::string& Narrow) { return {Narrow.begin(), Narrow.end()}; }

// Shows what the window shows beside what it should, for the finding's report.
[[noreturn]] void FailShowing(const char* What, const QString& Shown, const std::u16string& Wanted)
{
    std::fprintf(stderr, "shown:  %s\nwanted: %s\n", ToUtf8(FromQString(Shown)).c_str(), ToUtf8(Wanted).c_str());
    Fail(What);
}

// What the window must show after "Do Calc": a result, or the error line's text.
struct TOutcome {
    std::optional<std::u16string> Result;
    std::u16string Error;
};

TOutcome Expected(const std::u16string& FirstText, char16_t Operator, const std::u16string& SecondText,
                  char16_t Separator)
{
    const std::optional<int32_t> First = reference::WholeNumber(FirstText);
    if (!First) {
        return {std::nullopt, u"Error: ''" + FirstText + u"'' is not a valid integer value"};
    }
    const std::optional<int32_t> Second = reference::WholeNumber(SecondText);
    if (!Second) {
        return {std::nullopt, u"Error: ''" + SecondText + u"'' is not a valid integer value"};
    }
    const int64_t A = *First;
    const int64_t B = *Second;
    // Sums, differences and products keep their low 32 bits, read as a signed number.
    const auto Wrapped = [](int64_t Exact) {
        return Widen(std::to_string(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(Exact)))));
    };
    switch (Operator) {
    case u'+':
        return {Wrapped(A + B), {}};
    case u'-':
        return {Wrapped(A - B), {}};
    case u'*':
        return {Wrapped(A * B), {}};
    case u'/':
        if (B == 0) {
            return {std::nullopt, u"Error: Div by 0"};
        }
        return {reference::QuotientText(*First, *Second, Separator), {}};
    default:
        Fail("an operator the reference does not know");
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
    Triad = new test::TRealTriad;
    Triad->Window.show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    if (Size < 2) {
        return 0;
    }
    // Bits 0, 1 and 3 up pick the operator, bit 2 the separator.
    const std::size_t Index = ((Data[0] >> 3U) * 4U + (Data[0] & 3U)) % CalculatorOperators().size();
    const char16_t Operator = CalculatorOperators()[Index].Key;
    const char16_t Separator = (Data[0] & 4U) != 0 ? u',' : u'.';
    const std::size_t FirstSize = std::min<std::size_t>(Data[1], Size - 2);
    const std::u16string FirstText = fuzz::DecodeText(Data + 2, FirstSize);
    const std::u16string SecondText = fuzz::DecodeText(Data + 2 + FirstSize, Size - 2 - FirstSize);

    FormatSettings().DecimalSeparator = Separator;
    Triad->Operators->setCurrentIndex(static_cast<int>(Index));
    const QString ResultBefore = Triad->Result->text();
    Triad->Calculate(FirstText, SecondText);

    const TOutcome Outcome = Expected(FirstText, Operator, SecondText, Separator);
    if (Outcome.Result) {
        if (FromQString(Triad->Result->text()) != *Outcome.Result) {
            FailShowing("the result box shows another result", Triad->Result->text(), *Outcome.Result);
        }
        if (!Triad->ErrorLine->isHidden()) {
            Fail("the error line stays visible after a result");
        }
    } else {
        if (Triad->ErrorLine->isHidden() || FromQString(Triad->ErrorLine->text()) != Outcome.Error) {
            FailShowing("the error line does not show the refusal", Triad->ErrorLine->text(), Outcome.Error);
        }
        if (Triad->Result->text() != ResultBefore) {
            Fail("a refusal changed the result box");
        }
    }
    return 0;
}
