# Sourced by the script tests after their `set` and their checks for a skip: a scratch folder
# $tmp, removed on exit, the processes whose ids the script adds to pids killed first; $source_root,
# the top of the source tree; fail MESSAGE, which reports a failure and counts it, and
# passed MESSAGE, which ends the script: MESSAGE and status 0 when nothing failed, status 1 when
# something did. shown (tests/tools/shown.sh) comes with it.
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
source "$(dirname "${BASH_SOURCE[0]}")/shown.sh"
