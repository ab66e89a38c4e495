// Plays a verification program for the runner window whose second test never ends: it lists
// three tests, reports the first as passed and the second as started, then waits for good.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[2], "--gtest_list_tests") == 0) {
        std::fputs("Suite.\n  First\n  Second\n  Third\n", stdout);
        return 0;
    }
    std::fputs("##quenby\tstart\tSuite\tFirst\n##quenby\tend\tSuite\tFirst\tpassed\n##quenby\tstart\tSuite\tSecond\n",
               stdout);
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
