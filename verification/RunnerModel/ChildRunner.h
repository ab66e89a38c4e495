// The child side of the runner window: started by the window as
// "<program> --child <GoogleTest arguments>", the verification program runs the chosen tests and
// reports each event as a line on standard output (TChildReporter) instead of showing a window.
#pragma once

namespace quenby {

[[nodiscard]] bool IsChildRun(int argc, char** argv);
// Answers the process exit code: 1 when a test failed, 0 otherwise.
[[nodiscard]] int RunAsChild(int argc, char** argv);

} // namespace quenby
