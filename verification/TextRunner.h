// The text runner: runs every registered test once and prints the results on standard output.
#pragma once

namespace quenby {

// Never waits for input. Answers the process exit code: 1 when any test failed or no test ran,
// 0 otherwise.
[[nodiscard]] int RunRegisteredTestsAsText(char* Program);

} // namespace quenby
