// A verification program with no suite registered, built with the text runner: its run has no
// test to run. Only the runners' tests start it.
#include "verification/TextRunner.h"

int main(int /*argc*/, char** argv) { return quenby::RunRegisteredTestsAsText(argv[0]); }
