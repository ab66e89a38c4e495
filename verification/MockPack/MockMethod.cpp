/*
 * Fills in and reads back a single mock record. Setters return the record for chaining, while
 * ReturnValue and Describe serve the mock's getters and Verify's report.
 */
#include "MockMethod.h"

#include "MockExceptions.h"
#include "runtime/Conversions.h"

namespace quenby {

TMockMethod::TMockMethod(std::u16string Label, int32_t ExpectedCount)
    : FLabel(std::move(Label)), FExpectedCount(ExpectedCount)
{}

TMockMethod& TMockMethod::Returns(TMockValue Value)
{
    FReturnValue = std::move(Value);
    return *this;
}

TMockMethod& TMockMethod::WithParams(std::initializer_list<TParam> Values)
{
    std::vector<TMockValue> Accepted;
    Accepted.reserve(Values.size());
    for (const TParam& Param : Values) {
        // Null here means "no refused kind": only the pointer and narrow-text constructors set
        // FKind, so a null value passes.
        if (Param.FKind != TMockValueKind::Null) {
            throw EMockException(u"invalid data type " + IntToStr(static_cast<int32_t>(Param.FKind)));
        }
        Accepted.push_back(Param.FValue);
    }
    // Assigned only after the loop, so a refused entry leaves the earlier parameters untouched.
    FParams = std::move(Accepted);
    return *this;
}

const TMockValue& TMockMethod::ReturnValue() const
{
    if (FReturnValue.IsNull()) {
        throw EMockException(u"Function '" + FLabel + u"' was called but no return value has been set.");
    }
    return FReturnValue;
}

IInterface* TMockMethod::ReturnValueAsInterface() const { return ReturnValue().AsInterface(); }

std::u16string TMockMethod::Describe() const
{
    if (FParams.empty()) {
        return FLabel;
    }
    std::u16string Text = FLabel + u"(";
    for (std::size_t I = 0; I < FParams.size(); ++I) {
        Text += (I == 0 ? u"" : u", ") + FParams[I].Describe();
    }
    return Text + u")";
}

} // namespace quenby
