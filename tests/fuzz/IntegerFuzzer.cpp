// Differential fuzzer for the whole-number conversion: TryStrToInt, StrToInt and IntToStr against
// a reference model written here from the grammar alone, in a different shape (split the text
// into parts first, then judge the parts, then compute in 64 bits).
#include "FuzzInput.h"

#include "runtime/Conversions.h"
#include "runtime/FailureKinds.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quenby::fuzz::Fail;

bool IsDecimal(char16_t C) { return C >= u'0' && C <= u'9'; }

int HexValue(char16_t C)
{
    const std::u16string_view Digits = u"0123456789abcdef";
    const char16_t Lower = (C >= u'A' && C <= u'F') ? static_cast<char16_t>(C - u'A' + u'a') : C;
    const std::size_t At = Digits.find(Lower);
    return At == std::u16string_view::npos ? -1 : static_cast<int>(At);
}

std::optional<int32_t> Reference(std::u16string_view Text)
{
    const std::size_t Start = Text.find_first_not_of(u' ');
    if (Start == std::u16string_view::npos) {
        return std::nullopt;
    }
    std::u16string_view Rest = Text.substr(Start);
    bool Negative = false;
    if (Rest.front() == u'-' || Rest.front() == u'+') {
        Negative = Rest.front() == u'-';
        Rest.remove_prefix(1);
    }

    bool Hex = false;
    for (const std::u16string_view Prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (Rest.starts_with(Prefix)) {
            Hex = true;
            Rest.remove_prefix(Prefix.size());
            break;
        }
    }
    if (Rest.empty()) {
        return std::nullopt;
    }
    // Leading zeros carry no value; what is left must fit.
    const std::size_t FirstNonZero = Rest.find_first_not_of(u'0');
    const std::u16string_view Significant =
        FirstNonZero == std::u16string_view::npos ? std::u16string_view{} : Rest.substr(FirstNonZero);

    int64_t Magnitude = 0;
    if (Hex) {
        for (const char16_t C : Rest) {
            if (HexValue(C) < 0) {
                return std::nullopt;
            }
        }
        if (Significant.size() > 8) {
            return std::nullopt;
        }
        for (const char16_t C : Significant) {
            Magnitude = Magnitude * 16 + HexValue(C);
        }
        // The eight digits are the 32 bits of a signed number; the sign then negates it.
        int64_t Signed = Magnitude >= 0x80000000LL ? Magnitude - 0x100000000LL : Magnitude;
        if (Negative) {
            Signed = -Signed;
        }
        if (Signed > INT32_MAX) {
            Signed -= 0x100000000LL;
        }
        return static_cast<int32_t>(Signed);
    }

    for (const char16_t C : Rest) {
        if (!IsDecimal(C)) {
            return std::nullopt;
        }
    }
    if (Significant.size() > 10) {
        return std::nullopt;
    }
    for (const char16_t C : Significant) {
        Magnitude = Magnitude * 10 + (C - u'0');
    }
    const int64_t Signed = Negative ? -Magnitude : Magnitude;
    if (Signed < INT32_MIN || Signed > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int32_t>(Signed);
}

std::u16string ReferenceDecimal(int32_t Value)
{
    const std::string Narrow = std::to_string(Value);
    return {Narrow.begin(), Narrow.end()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size)
{
    const std::u16string Text = quenby::fuzz::DecodeText(Data, Size);
    const std::optional<int32_t> Expected = Reference(Text);

    int32_t Value = 0;
    const bool Accepted = quenby::TryStrToInt(Text, Value);
    if (Accepted != Expected.has_value()) {
        Fail(Accepted ? "TryStrToInt accepts a text the grammar refuses" : "TryStrToInt refuses a valid text");
    }
    if (Accepted && Value != *Expected) {
        Fail("TryStrToInt reads a different value");
    }

    try {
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
