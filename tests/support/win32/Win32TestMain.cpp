// The window tests run with the program's own application object, so that failures that reach
// it are shown the way Quenby shows them.
#include "gui/win32/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    quenby::TApplication Application;
    Application.Initialize();
    return RUN_ALL_TESTS();
}
