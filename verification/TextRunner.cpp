#include "TextRunner.h"

#include <gtest/gtest.h>

namespace quenby {

int RunRegisteredTestsAsText(char* Program)
{
    // The program takes no arguments of its own, so the runner sees none of the caller's.
    int ArgCount = 1;
    char* Args[] = {Program, nullptr};
    testing::InitGoogleTest(&ArgCount, Args);
    return RUN_ALL_TESTS();
}

} // namespace quenby
