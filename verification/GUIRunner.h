// The runner window's program body. Started plainly, it shows the runner window over the
// program's own registered tests, modally, until the user closes it. Started by that window as
// "<program> --child <GoogleTest arguments>", it runs the chosen tests and reports each event as
// a line on standard output instead.
#pragma once

namespace quenby {

[[nodiscard]] int RunRegisteredTestsInWindow(int argc, char** argv);

} // namespace quenby
