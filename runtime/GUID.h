// TGUID: the 128-bit identifier by which an object is asked for a contract.
// Written once, as text, and parsed at compile time: "{F1765157-12BA-4477-8787-1E7498EAEF49}"_guid.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace quenby {

struct TGUID {
    uint32_t D1 = 0;
    uint16_t D2 = 0;
    uint16_t D3 = 0;
    std::array<uint8_t, 8> D4{};

    friend constexpr bool operator==(const TGUID&, const TGUID&) = default;

    // Parses the braced registry form. A malformed text in a constant expression fails to compile,
    // because the throw cannot be evaluated at compile time.
    static constexpr TGUID Parse(const char* Text, std::size_t Length)
    {
        constexpr std::size_t BracedLength = 38;
        if (Length != BracedLength || Text[0] != '{' || Text[37] != '}' || Text[9] != '-' || Text[14] != '-' ||
            Text[19] != '-' || Text[24] != '-') {
            throw "malformed GUID text";
        }
        TGUID Result;
        Result.D1 = static_cast<uint32_t>(HexRun(Text + 1, 8));
        Result.D2 = static_cast<uint16_t>(HexRun(Text + 10, 4));
        Result.D3 = static_cast<uint16_t>(HexRun(Text + 15, 4));
        Result.D4[0] = static_cast<uint8_t>(HexRun(Text + 20, 2));
        Result.D4[1] = static_cast<uint8_t>(HexRun(Text + 22, 2));
        for (std::size_t I = 0; I < 6; ++I) {
            Result.D4[I + 2] = static_cast<uint8_t>(HexRun(Text + 25 + 2 * I, 2));
        }
        return Result;
    }

    // The braced upper-case form, for messages.
    [[nodiscard]] std::string ToString() const;

private:
    static constexpr uint64_t HexRun(const char* Digits, std::size_t Count)
    {
        uint64_t Value = 0;
        for (std::size_t I = 0; I < Count; ++I) {
            const char C = Digits[I];
            uint64_t Nibble = 0;
            if (C >= '0' && C <= '9') {
                Nibble = static_cast<uint64_t>(C - '0');
            } else if (C >= 'A' && C <= 'F') {
                Nibble = static_cast<uint64_t>(C - 'A') + 10;
            } else if (C >= 'a' && C <= 'f') {
                Nibble = static_cast<uint64_t>(C - 'a') + 10;
            } else {
                throw "malformed GUID digit";
            }
            Value = (Value << 4U) | Nibble;
        }
        return Value;
    }
};

inline namespace literals {
consteval TGUID operator""_guid(const char* Text, std::size_t Length) { return TGUID::Parse(Text, Length); }
} // namespace literals

} // namespace quenby
