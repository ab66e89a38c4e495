// The mock pack's failures. EMockException: a mock was asked for something it was not scripted
// to give. EMockVerifyException: the calls a mock received differ from its expectations.
#pragma once

#include "runtime/Exception.h"

namespace quenby {

class EMockException : public Exception {
public:
    using Exception::Exception;
};

class EMockVerifyException : public EMockException {
public:
    using EMockException::EMockException;
};

} // namespace quenby
