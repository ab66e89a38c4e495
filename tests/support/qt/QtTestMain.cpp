// Widget tests need the application object before any widget exists; the program's own one is
// used, so failures that reach it are shown the way Quenby shows them.
#include "gui/qt/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    quenby::TApplication Application(argc, argv);
    // Windows open and close all through the run; none of them ends it.
    quenby::TApplication::setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
