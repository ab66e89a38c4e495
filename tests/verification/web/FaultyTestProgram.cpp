// Plays a verification program for the runner page whose tests end its child badly: after one
// that passes, one traps, one aborts and one never ends. Only the page's tests start it.
#include "verification/GUIRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Faults, Passes) { SUCCEED(); }

TEST(Faults, Traps) { __builtin_trap(); }

TEST(Faults, Aborts) { std::abort(); }

TEST(Faults, Hangs)
{
    // Waits for good, as a test stuck in a loop does.
    volatile bool Forever = true;
    while (Forever) {
    }
}

int main(int argc, char** argv) { return quenby::RunRegisteredTestsInWindow(argc, argv); }
