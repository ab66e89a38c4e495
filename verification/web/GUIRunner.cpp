#include "verification/GUIRunner.h"

#include "verification/RunnerModel/ChildRunner.h"
#include "verification/web/GUITestRunner.h"

#include <emscripten/emscripten.h>

#include <cstdio>

// The worker side of WorkerChild.js: tells the page what the child's main answered.
extern "C" void quenby_child_ended(int Code);

namespace quenby {

int RunRegisteredTestsInWindow(int argc, char** argv)
{
    if (IsChildRun(argc, argv)) {
        const int Code = RunAsChild(argc, argv);
        // Every line is with the page before the end is.
        std::fflush(stdout);
        quenby_child_ended(Code);
        return Code;
    }
    // The page is the window, shown as long as the page is: main ends here and the runtime, with
    // the runner, stays for the page's events. argv[0] is the program's script (ChildWorker.pre.js).
    static TGUITestRunner Runner(argv[0]);
    emscripten_exit_with_live_runtime();
    return 0;
}

} // namespace quenby
