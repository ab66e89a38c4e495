#!/bin/sh
# Plays a verification program for the runner window that crashes in the middle of its second
# test: it lists two tests, reports the first as passed and the second as started, then dies.
if [ "$2" = "--gtest_list_tests" ]; then
    printf 'Suite.\n  First\n  Second\n'
    exit 0
fi
printf '##quenby\tstart\tSuite\tFirst\n##quenby\tend\tSuite\tFirst\tpassed\n##quenby\tstart\tSuite\tSecond\n'
kill -SEGV $$
