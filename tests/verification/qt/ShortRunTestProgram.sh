#!/bin/sh
# Plays a verification program for the runner window that lists two tests but, asked to run
# them, runs only the first and ends as if all had gone well.
if [ "$2" = "--gtest_list_tests" ]; then
    printf 'Suite.\n  First\n  Second\n'
    exit 0
fi
printf '##quenby\tstart\tSuite\tFirst\n##quenby\tend\tSuite\tFirst\tpassed\n'
