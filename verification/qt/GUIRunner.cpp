/*
 * Runs either the runner window or, when the arguments mark a child run, the tests that such a
 * window asked this same executable for.
 */
#include "verification/GUIRunner.h"

#include "verification/RunnerModel/ChildRunner.h"
#include "verification/qt/GUITestRunner.h"

#include <QApplication>

namespace quenby {

int RunRegisteredTestsInWindow(int argc, char** argv)
{
    // Decided before QApplication is made, so a child run creates none here.
    if (IsChildRun(argc, argv)) {
        return RunAsChild(argc, argv);
    }
    QApplication Application(argc, argv);
    TGUITestRunner Runner(QCoreApplication::applicationFilePath());
    Runner.exec();
    return 0;
}

} // namespace quenby
