// ClassName: the readable name of a class, as the leak report lists live objects and the checks
// name the exception a test raised, e.g. "quenby::EZeroDivide".
#pragma once

#include <string>
#include <typeinfo>

namespace quenby {

// The compiler's own name of the type when it cannot be made readable.
[[nodiscard]] std::string ClassName(const std::type_info& Type);

} // namespace quenby
