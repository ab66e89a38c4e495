// The whole-number conversion written again from its grammar alone, in a different shape from
// the program's: split the text into its parts first, then judge the parts, then compute in
// 64 bits. For testing only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quenby::reference {

namespace detail {

inline bool IsDecimal(char16_t C) { return C >= u'0' && C <= u'9'; }

inline int HexValue(char16_t C)
{
    const std::u16string_view Digits = u"0123456789abcdef";
    const char16_t Lower = (C >= u'A' && C <= u'F') ? static_cast<char16_t>(C - u'A' + u'a') : C;
    const std::size_t At = Digits.find(Lower);
    return At == std::u16string_view::npos ? -1 : static_cast<int>(At);
}

} // namespace detail

// The number a text stands for, or nothing when the conversion must refuse it.
inline std::optional<int32_t> WholeNumber(std::u16string_view Text)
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
            if (detail::HexValue(C) < 0) {
                return std::nullopt;
            }
        }
        if (Significant.size() > 8) {
            return std::nullopt;
        }
        for (const char16_t C : Significant) {
            Magnitude = Magnitude * 16 + detail::HexValue(C);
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
        if (!detail::IsDecimal(C)) {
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

} // namespace quenby::reference
