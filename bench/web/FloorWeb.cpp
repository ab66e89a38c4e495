// The floor Quenby's page is measured against (scripts/time-to-window-web.sh): a bare emscripten
// program that makes the calculator window's controls in one dialog of the page - the two operand
// boxes showing 0, the operator list with its four entries, the two buttons, the result box and the
// hidden error line - and shows it, with nothing behind them: no presenter, no template, no style.
// It touches the page through emscripten::val, the plain C++ way to do so.
#include <emscripten/val.h>

#include <initializer_list>

namespace {

using emscripten::val;

val Add(val& Window, const char* Tag, const char* Name)
{
    val Control = val::global("document").call<val>("createElement", val(Tag));
    Control.call<void>("setAttribute", val("aria-label"), val(Name));
    Window.call<void>("appendChild", Control);
    return Control;
}

} // namespace

int main()
{
    val Document = val::global("document");
    val Window = Document.call<val>("createElement", val("dialog"));
    Window.call<void>("setAttribute", val("aria-label"), val("Floor-Web"));
    Add(Window, "input", "First operand").set("value", val("0"));
    Add(Window, "input", "Second operand").set("value", val("0"));
    val Operators = Add(Window, "select", "Operator");
    for (const char* Operator : {"Add", "Sub", "Mul", "Div"}) {
        val Entry = Document.call<val>("createElement", val("option"));
        Entry.set("textContent", val(Operator));
        Operators.call<void>("appendChild", Entry);
    }
    Add(Window, "button", "Do Calc").set("textContent", val("Do Calc"));
    Add(Window, "input", "Result").set("readOnly", val(true));
    Add(Window, "input", "Error").set("hidden", val(true));
    Add(Window, "button", "Open Another MVP Triad").set("textContent", val("Open Another MVP Triad"));
    Document["body"].call<void>("appendChild", Window);
    Window.call<void>("show");
    return 0;
}
