// The owner of a further triad's window frees the window as the class it was made as, once, also
// when the window's contract does not start the object, as in a window that is a widget first.
#include "calculator/TriadWindow.h"
#include "tests/support/CallLog.h"
#include "tests/support/FakeCalculatorView.h"

#include <gtest/gtest.h>

#include <memory>

namespace quenby {
namespace {

// What a toolkit's window class derives from before the contract.
class TWidget {
public:
    TWidget() = default;
    TWidget(const TWidget&) = delete;
    TWidget& operator=(const TWidget&) = delete;
    TWidget(TWidget&&) = delete;
    TWidget& operator=(TWidget&&) = delete;
    virtual ~TWidget() = default;

private:
    [[maybe_unused]] long double FGeometry[4]{};
};

class TWidgetWindow final : public TWidget, public TFakeCalculatorView {
public:
    TWidgetWindow(TCallLog& Log, int& Freed) : TFakeCalculatorView(Log), FFreed(Freed) {}
    TWidgetWindow(const TWidgetWindow&) = delete;
    TWidgetWindow& operator=(const TWidgetWindow&) = delete;
    TWidgetWindow(TWidgetWindow&&) = delete;
    TWidgetWindow& operator=(TWidgetWindow&&) = delete;
    ~TWidgetWindow() override { ++FFreed; }

private:
    int& FFreed;
};

TEST(TriadWindow, FreesTheWindowAsItsOwnClassOnce)
{
    TCallLog Log;
    int Freed = 0;
    {
        auto Made = std::make_unique<TWidgetWindow>(Log, Freed);
        const void* Object = Made.get();
        const TTriadWindow Window(std::move(Made));
        ASSERT_NE(static_cast<const void*>(Window.Get()), Object) << "the contract sits inside the object";
        EXPECT_EQ(Window->ShowModal(), ICalculatorView::mrCancel) << "the window is reached through its contract";
        EXPECT_EQ(Freed, 0);
    }
    EXPECT_EQ(Freed, 1);
}

} // namespace
} // namespace quenby
