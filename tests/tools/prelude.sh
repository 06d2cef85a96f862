# Sourced by the script tests after their `set`, before their checks for a skip: a scratch
# folder $tmp, removed on exit, the processes whose ids the script adds to pids killed first;
# $source_root, the top of the source tree; fail MESSAGE, which reports a failure and counts it;
# passed MESSAGE, which ends the script: MESSAGE and status 0 when nothing failed, status 1 when
# something did; sanitized PROGRAM, true when PROGRAM was built with the address sanitizer
# (whose frames and reservations no test of a stack or memory limit can hold). shown
# (tests/tools/shown.sh) comes with it.
source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
passed() {
    [ "$failures" -eq 0 ] && echo "$1"
    exit $((failures != 0))
}
sanitized() { ldd "$1" 2>/dev/null | grep -q 'libasan' || nm "$1" 2>/dev/null | grep -q ' __asan_init'; }
source "$(dirname "${BASH_SOURCE[0]}")/shown.sh"
