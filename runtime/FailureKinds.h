// The kinds of failure below Exception. They add nothing but their place in the tree, which is
// what handlers and checks select on, so they are kept together as one family:
//
//     Exception
//     ├── EConvertError                  text that is no number
//     ├── EIntfCastError                 an object asked for a contract it lacks
//     ├── EArgumentException
//     │   └── EArgumentOutOfRangeException   a position outside a list
//     └── EExternal
//         ├── EAccessViolation           a call through an empty reference
//         ├── EMathError
//         │   └── EZeroDivide            floating-point division by zero
//         └── EIntError
//             └── EDivByZero             whole-number division by zero
#pragma once

#include "Exception.h"

namespace quenby {

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EIntfCastError : public Exception {
public:
    using Exception::Exception;
};

class EArgumentException : public Exception {
public:
    using Exception::Exception;
};

class EArgumentOutOfRangeException : public EArgumentException {
public:
    using EArgumentException::EArgumentException;
};

class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EAccessViolation : public EExternal {
public:
    using EExternal::EExternal;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EZeroDivide : public EMathError {
public:
    using EMathError::EMathError;
};

class EIntError : public EExternal {
public:
    using EExternal::EExternal;
};

class EDivByZero : public EIntError {
public:
    using EIntError::EIntError;
};

} // namespace quenby
