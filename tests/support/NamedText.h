// TNamedText: a case of a table of texts, printed by its name, since some are a megabyte long.
#pragma once

#include <ostream>
#include <string>

namespace quenby::test {

struct TNamedText {
    const char* Name;
    std::u16string Text;
};

inline void PrintTo(const TNamedText& Case, std::ostream* Out) { *Out << Case.Name; }

} // namespace quenby::test
