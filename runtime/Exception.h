// Exception: the root of the program's failures. The message is UTF-16 text, as everywhere in
// the program; what() gives it in UTF-8 for the standard streams. The kinds below it live in
// FailureKinds.h.
#pragma once

#include <exception>
#include <string>

namespace quenby {

class Exception : public std::exception {
public:
    explicit Exception(std::u16string Message);

    [[nodiscard]] const std::u16string& Message() const noexcept { return FMessage; }
    [[nodiscard]] const char* what() const noexcept override { return FUtf8Message.c_str(); }

private:
    std::u16string FMessage;
    std::string FUtf8Message;
};

} // namespace quenby
