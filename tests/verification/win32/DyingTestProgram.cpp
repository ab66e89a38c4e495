// Plays a verification program for the runner window that crashes in the middle of its second
// test: it lists two tests, reports the first as passed and the second as started, then dies of
// an exception nobody handles - ending at once with its code, as a child run of QuenbyTests does.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

LONG WINAPI EndAtOnce(EXCEPTION_POINTERS* /*Exception*/) { return EXCEPTION_EXECUTE_HANDLER; }

} // namespace

int main(int argc, char** argv)
{
    SetUnhandledExceptionFilter(&EndAtOnce);
    if (argc >= 3 && std::strcmp(argv[2], "--gtest_list_tests") == 0) {
        std::fputs("Suite.\n  First\n  Second\n", stdout);
        return 0;
    }
    std::fputs("##quenby\tstart\tSuite\tFirst\n##quenby\tend\tSuite\tFirst\tpassed\n##quenby\tstart\tSuite\tSecond\n",
               stdout);
    std::fflush(stdout);
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
    return 0;
}
