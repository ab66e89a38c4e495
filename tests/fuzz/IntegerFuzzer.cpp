// Differential fuzzer for the whole-number conversion: TryStrToInt, StrToInt and IntToStr against
// the reference model of IntegerReference.h: same acceptance, same value, same failure.
#include "FuzzInput.h"
#include "IntegerReference.h"

#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quenby::fuzz::Fail;

// Decodes the fuzzer's bytes to text and holds the three conversions to the reference model,
// aborting through Fail at the first difference. TryStrToInt is judged first, and its verdict and
// value then serve as the measure for StrToInt and IntToStr. This helper supplies the expected
// decimal text from the standard library.
std::u16string ReferenceDecimal(int32_t Value)
{
    const std::string Narrow = std::to_string(Value);
    return {Narrow.begin(), Narrow.end()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::u16string Text = quenby::fuzz::DecodeText(Data, Size);
    const std::optional<int32_t> Expected = quenby::reference::WholeNumber(Text);

    int32_t Value = 0;
    const bool Accepted = quenby::TryStrToInt(Text, Value);
    if (Accepted != Expected.has_value()) {
        Fail(Accepted ? "TryStrToInt accepts a text the grammar refuses" : "TryStrToInt refuses a valid text");
    }
    // Fail does not return, so from here Accepted also means that Expected holds a value.
    if (Accepted && Value != *Expected) {
        Fail("TryStrToInt reads a different value");
    }

    try {
        // StrToInt runs before Accepted is tested, so a refused text normally leaves through the
        // handler, and returning at all is then a disagreement.
        if (quenby::StrToInt(Text) != Value || !Accepted) {
            Fail("StrToInt and TryStrToInt disagree");
        }
    } catch (const quenby::EConvertError& Failure) {
        if (Accepted || Failure.Message() != u"''" + Text + u"'' is not a valid integer value") {
            Fail("StrToInt raises the wrong failure");
        }
    }

    if (Accepted) {
        const std::u16string Written = quenby::IntToStr(Value);
        int32_t Back = 0;
        if (Written != ReferenceDecimal(Value) || !quenby::TryStrToInt(Written, Back) || Back != Value) {
            Fail("IntToStr does not round-trip");
        }
    }
    return 0;
}
