// TFailingPresenter: a presenter whose operations fail in ways DoCalc does not catch, for the
// windows' tests of a failure that escapes a click: DoCalc with a std::runtime_error "not a
// calculation failure", OpenAnotherTriad with an Exception "Cannot open «another»".
#pragma once

#include "calculator/CalculatorPresenterIntfU.h"
#include "runtime/FailureKinds.h"
#include "runtime/InterfacedObject.h"

#include <stdexcept>

namespace quenby::test {

class TFailingPresenter final : public TInterfaced<ICalculatorPresenter> {
    void DoCalc() override { throw std::runtime_error("not a calculation failure"); }
    void OpenAnotherTriad() override { throw Exception(u"Cannot open \u00abanother\u00bb"); }
};

} // namespace quenby::test
