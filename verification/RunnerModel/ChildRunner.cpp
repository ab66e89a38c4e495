/*
 * Runs GoogleTest over the arguments that follow the switch, with its console printer taken out
 * and TChildReporter put in to write the events.
 */
#include "ChildRunner.h"

#include "verification/RunnerModel/ChildReporter.h"
#include "verification/RunnerSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

namespace quenby {

namespace {

constexpr std::string_view ChildSwitch = "--child";

} // namespace

bool IsChildRun(int argc, char** argv) { return argc >= 2 && argv[1] == ChildSwitch; }

int RunAsChild(int argc, char** argv)
{
    std::vector<char*> Args{argv[0]};
    // Leaving out argv[1] turns {program, --child, --gtest_list_tests} into {program,
    // --gtest_list_tests}; the closing null is not counted, so ArgCount is 2.
    Args.insert(Args.end(), argv + 2, argv + argc);
    Args.push_back(nullptr);
    int ArgCount = static_cast<int>(Args.size()) - 1;
    IgnoreGoogleTestEnvironment();
    testing::InitGoogleTest(&ArgCount, Args.data());
    testing::TestEventListeners& Listeners = testing::UnitTest::GetInstance()->listeners();
    // Release gives up ownership, so Printer deletes it on return.
    const std::unique_ptr<testing::TestEventListener> Printer(Listeners.Release(Listeners.default_result_printer()));
    // GoogleTest owns and deletes the listeners appended to it.
    Listeners.Append(new TChildReporter);
    return RUN_ALL_TESTS();
}

} // namespace quenby
