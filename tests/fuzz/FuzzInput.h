// How the fuzzers turn libFuzzer's bytes into UTF-16 text. A byte below 0xF0 stands for the code
// unit of the same value, so a seed file is plain ASCII text; 0xF0 to 0xFF take the next two
// bytes as one big-endian code unit, which reaches every surrogate, NUL and non-Latin letter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace quenby::fuzz {

inline std::u16string DecodeText(const uint8_t* Data, std::size_t Size)
{
    std::u16string Text;
    Text.reserve(Size);
    for (std::size_t I = 0; I < Size; ++I) {
        if (Data[I] >= 0xF0 && I + 2 < Size) {
            Text += static_cast<char16_t>((Data[I + 1] << 8U) | Data[I + 2]);
            I += 2;
        } else {
            Text += static_cast<char16_t>(Data[I]);
        }
    }
    return Text;
}

// Stops the run so that libFuzzer keeps the input as a crash artifact.
[[noreturn]] inline void Fail(const char* What)
{
    std::fprintf(stderr, "fuzz finding: %s\n", What);
    std::abort();
}

} // namespace quenby::fuzz
