// TCallLog: the calls the fakes of one triad received, in order, written "Fake.Operation(args)",
// so that a test can check the order across collaborators. A call can be scripted to fail, and
// recording can be switched off where only speed matters.
#pragma once

#include "runtime/Utf.h"

#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quenby {

class TCallLog {
public:
    // Records the call, then raises the failure scripted for it, if any.
    template <class... Args>
    void Add(std::string_view Call, const Args&... Arguments)
    {
        if (FRecording) {
            std::string Entry(Call);
            if constexpr (sizeof...(Args) > 0) {
                const char* Separator = "(";
                ((Entry.append(Separator).append(Text(Arguments)), Separator = ", "), ...);
                Entry += ')';
            }
            FCalls.push_back(std::move(Entry));
        }
        if (!FFailures.empty()) {
            const auto Failure = FFailures.find(Call);
            if (Failure != FFailures.end()) {
                std::rethrow_exception(Failure->second);
            }
        }
    }

    // Every later call named Call (for example "View.Error") raises Failure.
    void FailOn(std::string Call, std::exception_ptr Failure) { FFailures[std::move(Call)] = std::move(Failure); }
    void SetRecording(bool Recording) { FRecording = Recording; }
    void Clear() { FCalls.clear(); }
    [[nodiscard]] const std::vector<std::string>& Calls() const { return FCalls; }

private:
    static std::string Text(const std::u16string& Value) { return ToUtf8(Value); }
    static std::string Text(std::string_view Value) { return std::string(Value); }
    static std::string Text(const char* Value) { return Value; }
    static std::string Text(bool Value) { return Value ? "true" : "false"; }
    static std::string Text(int32_t Value) { return std::to_string(Value); }
    static std::string Text(long double Value)
    {
        char Buffer[64];
        std::snprintf(Buffer, sizeof Buffer, "%.21Lg", Value);
        return Buffer;
    }

    bool FRecording = true;
    std::vector<std::string> FCalls;
    std::map<std::string, std::exception_ptr, std::less<>> FFailures;
};

} // namespace quenby
