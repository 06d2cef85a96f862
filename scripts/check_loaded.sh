#!/usr/bin/env bash
# make test on a small, busy machine: everything on two cores (0 and 1) while eight busy loops
# run on the same two, so that a test which bounds time rather than work, or a timeout that is
# not far above a slow run, fails here. Slow by design: not part of CI.
# Usage: scripts/check_loaded.sh [MAKE ARGUMENTS...]
set -u
cd "$(dirname "$0")/.."
command -v taskset >/dev/null || { echo "check-loaded: taskset is missing (Debian's util-linux)" >&2; exit 1; }
loops=()
stop_loops() { [ ${#loops[@]} -eq 0 ] || kill "${loops[@]}" 2>/dev/null; loops=(); }
trap stop_loops EXIT
trap 'exit 130' INT TERM
for _ in 1 2 3 4 5 6 7 8; do
    taskset -c 0,1 sh -c 'while :; do :; done' &
    loops+=($!)
done
start=$(date +%s)
taskset -c 0,1 make test "$@"
status=$?
echo "check-loaded: make test on two busy cores: $( [ $status -eq 0 ] && echo passed || echo FAILED) in $(( $(date +%s) - start )) s" >&2
exit $status
