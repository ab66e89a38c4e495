/*
 * Scripts and checks calls in two stages. Expects fills one list beforehand; during the test
 * AddCall appends to a second and picks an answer by label and remaining count alone. Arguments
 * and the order between labels are judged later by Verify, which walks both lists side by side and
 * then empties them.
 */
#include "Mock.h"

#include "MockExceptions.h"

namespace quenby {

TMockMethod& TMock::Expects(const std::u16string& Label, int32_t Count)
{
    if (Label.empty() || Count < 1) {
        throw EMockException(u"An expectation needs a label and a count of at least 1");
    }
    return FExpectations.emplace_back(Label, Count);
}

TMockMethod& TMock::AddCall(const std::u16string& Label)
{
    // Recorded before the search, so a call that raises or matches nothing still shows up in
    // Verify.
    TMockMethod& Call = FCalls.emplace_back(Label, 1);
    for (TMockMethod& Expectation : FExpectations) {
        // With two "GetText" expectations of counts 1 and 2, the first call gets the first answer
        // and the next two get the second.
        if (Expectation.FLabel == Label && Expectation.FCallCount < Expectation.FExpectedCount) {
            ++Expectation.FCallCount;
            if (Expectation.FRaiser) {
                Expectation.FRaiser();
            }
            Call.FReturnValue = Expectation.FReturnValue;
            break;
        }
    }
    return Call;
}

namespace {

bool Matches(const TMockMethod& Expectation, const TMockMethod& Call)
{
    if (Call.Label() != Expectation.Label()) {
        return false;
    }
    const std::vector<TMockValue>& Expected = Expectation.Params();
    if (Expected.empty()) {
        return true;
    }
    const std::vector<TMockValue>& Recorded = Call.Params();
    if (Recorded.size() != Expected.size()) {
        return false;
    }
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        if (!Expected[I].IsNull() && !(Expected[I] == Recorded[I])) {
            return false;
        }
    }
    return true;
}

} // namespace

void TMock::Verify(const std::u16string& Message)
{
    std::u16string Reason;
    auto Call = FCalls.begin();
    for (const TMockMethod& Expectation : FExpectations) {
        // Each expectation consumes Count consecutive calls, so a count of 2 does not match two
        // calls with another label between them.
        for (int32_t I = 0; I < Expectation.FExpectedCount && Reason.empty(); ++I) {
            if (Call == FCalls.end()) {
                Reason = u"Number of calls < expectations.";
            } else if (!Matches(Expectation, *Call)) {
                Reason = u"Unexpected call to " + Call->Describe();
            } else {
                ++Call;
            }
        }
        if (!Reason.empty()) {
            break;
        }
    }
    if (Reason.empty() && Call != FCalls.end()) {
        Reason = u"Number of calls > expectations.";
    }
    // The text is built before the reset because Report reads both lists.
    const std::u16string Text = Reason.empty() ? std::u16string() : Report(Message, Reason);
    ResetMockData();
    if (!Reason.empty()) {
        throw EMockVerifyException(Text);
    }
}

void TMock::ResetMockData()
{
    FExpectations.clear();
    FCalls.clear();
}

std::u16string TMock::Report(const std::u16string& Message, const std::u16string& Reason) const
{
    std::u16string Text = Message + u"\n" + Reason + u"\nExpected: ";
    for (const TMockMethod& Expectation : FExpectations) {
        for (int32_t I = 0; I < Expectation.FExpectedCount; ++I) {
            Text += u"\n  " + Expectation.Describe();
        }
    }
    Text += u"\nCalled: ";
    for (const TMockMethod& Call : FCalls) {
        Text += u"\n  " + Call.Describe();
    }
    return Text;
}

} // namespace quenby
