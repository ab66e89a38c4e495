// TMock: the base of every mock. A mock records each call made on it and matches it, in order,
// against what the test expected; Verify then checks that the calls were exactly the expected
// ones, in the expected order, with the expected counts and (where given) arguments.
//
//     Edit.Expects(u"SetVisible").WithParams({false});   // script
//     Presenter->DoCalc();                               // code under test calls Edit
//     Edit.Verify(u"Error Edit");                        // raises EMockVerifyException on a mismatch
//
// A mock does not count references; whoever created it destroys it.
#pragma once

#include "MockMethod.h"
#include "runtime/NoRefCountObject.h"

#include <cstdint>
#include <deque>
#include <string>

namespace quenby {

class TMock : public virtual TNoRefCountObject {
public:
    TMock() = default;
    ~TMock() override = default;

    // Appends an expectation of Count calls (at least 1) with a non-empty label; raises
    // EMockException otherwise.
    TMockMethod& Expects(const std::u16string& Label, int32_t Count = 1);

    // Records a call and matches it to the first expectation with this label that still awaits
    // calls. A matched expectation that raises raises here, leaving the call recorded.
    TMockMethod& AddCall(const std::u16string& Label);

    // Compares the calls with the expectations and raises EMockVerifyException, its text
    // starting with Message, on the first mismatch. Passing or not, both lists end up empty.
    void Verify(const std::u16string& Message);

    virtual void ResetMockData();

private:
    [[nodiscard]] std::u16string Report(const std::u16string& Message, const std::u16string& Reason) const;

    // Deques, so that a record handed out stays put while more are added.
    std::deque<TMockMethod> FExpectations;
    std::deque<TMockMethod> FCalls;
};

} // namespace quenby
