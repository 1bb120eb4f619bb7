#!/usr/bin/env bash
# Prints, after a failed test run, the failed checks of each failed test: a walk's failure otherwise sits among
# thousands of lines of its App's log, and a long output is cut in its middle. Reads the log CTest kept of its last
# run in the build folder given; prints at most a few lines of each failure and a bounded number in all.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
echo
echo "The failed checks, once more:"
# GoogleTest writes "file:line: Failure" and the check's message below it; QtTest writes "FAIL!  : " and a location.
grep -E -A 7 '(^[^ ]+:[0-9]+: Failure$|^FAIL!  : )' "$log" | head -n 200 || true
