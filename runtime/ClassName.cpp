/*
 * Turns a mangled type name into source form through the C++ ABI's demangler.
 */
#include "ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace quenby {

std::string ClassName(const std::type_info& Type)
{
    int Status = 0;
    // The demangler allocates its result with malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> Name(abi::__cxa_demangle(Type.name(), nullptr, nullptr, &Status),
                                                           &std::free);
    return Status == 0 && Name ? std::string(Name.get()) : std::string(Type.name());
}

} // namespace quenby
