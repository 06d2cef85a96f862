#!/usr/bin/env bash
# VEXAL_THREADS: a whole number from 1 to 1024 sets the threads, silently; any other value gets
# one line on standard error after the banner and the default, one thread per core the process
# may run on (here the two that taskset leaves it), and the results are the same. Every count
# gives the bytes one thread gives, on products shared among threads however small
# (VEXAL_THREADS_MIN_WORK=0).
# Usage: threads_variable.sh VEXAL
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"

printf '(1+x+y+z)^9*(1-x+2y+z^2)^7\n(1+x+y^3+2z^5+3t^7)^5*(1+t+z^3+2y^5+3x^7)^5\n' > "$tmp/in"
printf 'x^30000*x^30000+(x^16000+y+1)^3*(x^16000-y+1)^2\n' >> "$tmp/in"
VEXAL_THREADS=1 "$vexal" < "$tmp/in" > "$tmp/want" 2>/dev/null
printf 'Tarvix Version 0.17\n' > "$tmp/banner"
cp "$tmp/banner" "$tmp/complaint"
echo "vexal: VEXAL_THREADS is not a whole number from 1 to 1024; using 2 threads, one per core the process may run on" >> "$tmp/complaint"

cores=$(taskset -c 0,1 nproc 2>/dev/null)
if [ "$cores" != 2 ]; then
    echo "threads variable: skipped, taskset cannot pin two cores here"
    exit 77
fi
# value | what standard error holds
cases=(
    "1|banner" "4|banner" "04|banner" "1024|banner" "17|banner"
    "|complaint" "0|complaint" "-1|complaint" "+4|complaint" " 4|complaint" "4 |complaint"
    "four|complaint" "4x|complaint" "0x10|complaint" "1025|complaint" "99999999999999999999999|complaint"
)
for c in "${cases[@]}"; do
    value=${c%|*} want_err=${c##*|}
    VEXAL_THREADS="$value" VEXAL_THREADS_MIN_WORK=0 taskset -c 0,1 "$vexal" < "$tmp/in" > "$tmp/out" 2> "$tmp/err"
    status=$?
    [ "$status" -eq 0 ] || fail "VEXAL_THREADS='$value': status $status"
    cmp -s "$tmp/err" "$tmp/$want_err" || fail "VEXAL_THREADS='$value': standard error: $(cat "$tmp/err")"
    cmp -s "$tmp/out" "$tmp/want" || fail "VEXAL_THREADS='$value': the results differ from one thread's"
done
# Unset, the default says nothing.
env -u VEXAL_THREADS VEXAL_THREADS_MIN_WORK=0 taskset -c 0,1 "$vexal" < "$tmp/in" > "$tmp/out" 2> "$tmp/err"
cmp -s "$tmp/err" "$tmp/banner" || fail "unset: standard error: $(cat "$tmp/err")"
cmp -s "$tmp/out" "$tmp/want" || fail "unset: the results differ from one thread's"

passed "threads variable: all passed"
