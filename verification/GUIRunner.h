// The runner window's program body, one definition per toolkit (verification/qt/,
// verification/win32/). Started plainly, it shows the runner window over the program's own
// registered tests, modally, until the user closes it. Started by that window as a child run
// (ChildRunner.h), it runs the chosen tests and reports them on standard output instead.
#pragma once

namespace quenby {

[[nodiscard]] int RunRegisteredTestsInWindow(int argc, char** argv);

} // namespace quenby
