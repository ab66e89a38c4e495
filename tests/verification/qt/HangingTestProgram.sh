#!/bin/sh
# Plays a verification program for the runner window whose second test never ends: it lists
# three tests, reports the first as passed and the second as started, then waits for good.
if [ "$2" = "--gtest_list_tests" ]; then
    printf 'Suite.\n  First\n  Second\n  Third\n'
    exit 0
fi
printf '##quenby\tstart\tSuite\tFirst\n##quenby\tend\tSuite\tFirst\tpassed\n##quenby\tstart\tSuite\tSecond\n'
exec sleep 600
