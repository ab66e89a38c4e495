// TMockMethod: one record of a mock - an expectation (label, expected count, scripted answer,
// expected arguments, failure to raise) or a recorded call (label, arguments, the answer copied
// from the expectation it matched). The setters return the record, so a script reads
//
//     Mock.Expects(u"DoSum").WithParams({1, 2}).Returns(3);
//     Mock.Expects(u"DoDiv").Raises<EDivByZero>();
#pragma once

#include "MockValue.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quenby {

class TMockMethod {
public:
    // One entry of an argument list: any value a TMockValue holds, or one of the kinds the pack
    // refuses (an untyped pointer, a narrow text), which WithParams reports by kind number.
    class TParam {
    public:
        template <class T>
            requires(std::constructible_from<TMockValue, T>)
        TParam(T Value) : FValue(std::move(Value)) {}
        TParam(const void*) : FKind(TMockValueKind::Pointer) {}
        TParam(const char*) : FKind(TMockValueKind::NarrowText) {}

    private:
        friend class TMockMethod;
        TMockValue FValue;
        TMockValueKind FKind = TMockValueKind::Null;
    };

    TMockMethod(std::u16string Label, int32_t ExpectedCount);

    TMockMethod& Returns(TMockValue Value);
    // A null entry matches any value. Raises EMockException "invalid data type <kind>" for a
    // kind the pack refuses.
    TMockMethod& WithParams(std::initializer_list<TParam> Values);
    // A matched call raises a new E with an empty message.
    template <class E>
        requires(std::constructible_from<E, std::u16string>)
    TMockMethod& Raises()
    {
        FRaiser = [] { throw E(std::u16string()); };
        return *this;
    }

    // The scripted answer; raises EMockException "Function '<label>' was called but no return
    // value has been set." when it is null.
    [[nodiscard]] const TMockValue& ReturnValue() const;
    [[nodiscard]] IInterface* ReturnValueAsInterface() const;

    [[nodiscard]] const std::u16string& Label() const noexcept { return FLabel; }
    [[nodiscard]] const std::vector<TMockValue>& Params() const noexcept { return FParams; }
    // The label, then the arguments in parentheses when there are any.
    [[nodiscard]] std::u16string Describe() const;

private:
    friend class TMock;

    std::u16string FLabel;
    int32_t FExpectedCount;
    int32_t FCallCount = 0;
    TMockValue FReturnValue;
    std::vector<TMockValue> FParams;
    std::function<void()> FRaiser;
};

} // namespace quenby
