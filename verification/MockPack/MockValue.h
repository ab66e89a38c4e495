// TMockValue: the variant a mock records arguments and scripted answers in. It is null, a whole
// number, an extended float, a text, a flag or an interface reference; the reference is plain
// (no count is taken), so the scripted object must outlive every call that answers with it.
//
// Null means "nothing scripted" as an answer and "any value" as an expected argument. Values
// compare by value across the number kinds (10 equals 10.0); texts, flags and interfaces equal
// only their own kind.
//
// The kinds are numbered, as "invalid data type <number>" reports them (TMockMethod::TParam):
//     0 null, 1 whole number, 2 extended float, 3 text, 4 flag, 5 interface,
//     6 untyped pointer and 7 narrow (8-bit) text - these last two the pack refuses to hold.
#pragma once

#include "runtime/Interface.h"
#include "runtime/Ref.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace quenby {

enum class TMockValueKind : int32_t {
    Null = 0,
    Integer = 1,
    Extended = 2,
    Text = 3,
    Boolean = 4,
    Interface = 5,
    Pointer = 6,
    NarrowText = 7,
};

class TMockValue {
public:
    TMockValue() = default;
    TMockValue(std::nullptr_t) {}
    TMockValue(int32_t Value) : FValue(std::in_place_type<int32_t>, Value) {}
    TMockValue(long double Value) : FValue(std::in_place_type<long double>, Value) {}
    TMockValue(double Value) : FValue(std::in_place_type<long double>, Value) {}
    TMockValue(bool Value) : FValue(std::in_place_type<bool>, Value) {}
    TMockValue(const char16_t* Value) : FValue(std::in_place_type<std::u16string>, Value) {}
    TMockValue(std::u16string Value) : FValue(std::in_place_type<std::u16string>, std::move(Value)) {}
    TMockValue(IInterface* Value) : FValue(std::in_place_type<IInterface*>, Value) {}
    // Other pointers would silently become flags.
    TMockValue(const char*) = delete;
    TMockValue(const void*) = delete;
    template <class I>
        requires(std::is_convertible_v<I*, IInterface*>)
    TMockValue(const Ref<I>& Value) : FValue(std::in_place_type<IInterface*>, Value.Get()) {}

    [[nodiscard]] TMockValueKind Kind() const noexcept { return static_cast<TMockValueKind>(FValue.index()); }
    [[nodiscard]] bool IsNull() const noexcept { return Kind() == TMockValueKind::Null; }

    // The conversions a mock's getters answer with. Text is the value's text form (floats with
    // the program's decimal separator); a value that has no such form raises EConvertError.
    [[nodiscard]] std::u16string AsText() const;
    [[nodiscard]] int32_t AsInteger() const;
    [[nodiscard]] long double AsExtended() const;
    [[nodiscard]] IInterface* AsInterface() const;

    // How a verification report shows the value: null as "ignored", text in apostrophes.
    [[nodiscard]] std::u16string Describe() const;

    // Equality by value as described above; null equals only null.
    friend bool operator==(const TMockValue& A, const TMockValue& B);

private:
    [[noreturn]] void RaiseNoConversion(const char16_t* Target) const;

    // The alternatives' order is the kind numbering.
    std::variant<std::monostate, int32_t, long double, std::u16string, bool, IInterface*> FValue;
};

} // namespace quenby
