// Plays a verification program for the runner window whose second test never ends: it lists
// three tests, reports the first as passed and the second as started, then waits for good, or,
// when QUENBY_TEST_WAKES_AFTER_MS is set, for that many milliseconds before the second and the
// third test pass; a run then lasts as long as a test needs.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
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
    char Wait[16]{};
    if (GetEnvironmentVariableA("QUENBY_TEST_WAKES_AFTER_MS", Wait, sizeof Wait) == 0) {
        Sleep(INFINITE);
    }
    Sleep(static_cast<DWORD>(std::strtoul(Wait, nullptr, 10)));
    std::fputs("##quenby\tend\tSuite\tSecond\tpassed\n##quenby\tstart\tSuite\tThird\n"
               "##quenby\tend\tSuite\tThird\tpassed\n",
               stdout);
    return 0;
}
