// What a mock's Verify says, for the tests of the mock pack and the mocks.
#pragma once

#include "verification/MockPack/Mock.h"
#include "verification/MockPack/MockExceptions.h"

#include <string>

namespace quenby {

// The message Verify raises with the verification message "Mock", or "" when it passes.
inline std::u16string VerifyMessage(TMock& Mock)
{
    try {
        Mock.Verify(u"Mock");
    } catch (const EMockVerifyException& Failure) {
        return Failure.Message();
    }
    return {};
}

} // namespace quenby
