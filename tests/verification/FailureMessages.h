// What the mock pack's failures say, for the tests of the mock pack and the mocks.
#pragma once

#include "verification/MockPack/Mock.h"
#include "verification/MockPack/MockExceptions.h"

#include <functional>
#include <string>

namespace quenby {

// The message of the E that Body raises, or Otherwise when it raises nothing.
template <class E>
std::u16string RaisedMessage(const std::function<void()>& Body, std::u16string Otherwise = u"(nothing raised)")
{
    try {
        Body();
    } catch (const E& Failure) {
        return Failure.Message();
    }
    return Otherwise;
}

// The message Verify raises with the verification message "Mock", or "" when it passes.
inline std::u16string VerifyMessage(TMock& Mock)
{
    return RaisedMessage<EMockVerifyException>([&Mock] { Mock.Verify(u"Mock"); }, u"");
}

} // namespace quenby
