// RunRegisteredTests: hands the registered tests to the runner the program is built with - the
// runner window, or the text runner when the program is built as a console program
// (QUENBY_TEXT_RUNNER). Answers the process exit code.
#pragma once

#ifdef QUENBY_TEXT_RUNNER
#include "verification/TextRunner.h"
#else
#include "verification/GUIRunner.h"
#endif

namespace quenby {

[[nodiscard]] inline int RunRegisteredTests(int argc, char** argv)
{
#ifdef QUENBY_TEXT_RUNNER
    (void)argc;
    return RunRegisteredTestsAsText(argv[0]);
#else
    return RunRegisteredTestsInWindow(argc, argv);
#endif
}

} // namespace quenby
