#!/usr/bin/env bash
# Memory that runs out is reported: under a small address-space limit, a statement that needs
# more terms than fit (on one thread, and shared among several, whose stacks take address space
# too), and a line longer than the memory left for buffers, both end with
# "vexal: Error メモリ不足です." on standard output and status 1, never with a signal. Threads
# never change whether a statement fits.
# Usage: memory_limit.sh VEXAL (exits with 77, skipped, when VEXAL is built with the sanitizers)
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"
if sanitized "$vexal"; then
    echo "memory limit: skipped, the sanitizers need far more address space than the limit"
    exit 77
fi

# The expected report, in code page 932.
printf 'vexal: Error \x83\x81\x83\x82\x83\x8a\x95\x73\x91\xab\x82\xc5\x82\xb7.\n' > "$tmp/want"

printf '(x+y+z+w+1)^300\n$ not reached\n' > "$tmp/power.txt"
# A line of 100 MB: 1+1+...+1.
{ yes 1 | head -n 50000000 | tr '\n' '+'; echo 1; } > "$tmp/line.txt"

# name | input | address-space limit in MB | threads (every product shared among them)
cases=(
    "terms beyond the engine's budget|power.txt|64|1"
    "terms beyond the engine's budget, on 4 threads|power.txt|64|4"
    "terms beyond the engine's budget, on 15 threads|power.txt|96|15"
    "a 100 MB line beyond the memory left|line.txt|128|1"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name input mb threads <<< "$c"
    VEXAL_THREADS=$threads VEXAL_THREADS_MIN_WORK=0 prlimit --as=$((mb * 1024 * 1024)) "$vexal" < "$tmp/$input" > "$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq 1 ] || fail "$name: status $status, expected 1; standard error:
$(shown "$tmp/err")"
    cmp -s "$tmp/out" "$tmp/want" || fail "$name: standard output:
$(shown "$tmp/out")"
done

# With room enough, the 100 MB line is an ordinary statement.
result=$(prlimit --as=$((1024 * 1024 * 1024)) "$vexal" < "$tmp/line.txt" 2>/dev/null)
[ "$result" = 50000001 ] || fail "a 100 MB line with room: $(head -c 200 <<< "$result")"

# Threads never change whether a statement fits: at each limit (from where one thread runs out
# of room to where it has plenty), 8 and 15 threads give the bytes and the status that one
# thread gives; their stacks and the C library's arenas take no room the statement needs.
printf '(1+x+y+z+t+u)^30\n' > "$tmp/power30.txt"
printf '(1+x+y+z+t+u)^16*((1+x+y+z+t+u)^16+1)\n' > "$tmp/product.txt"
# A product of 1.5 million terms beside a power as long: one thread holds no more at its peak
# than the threads that share the work (the limits lie on both sides of where it fits).
printf '(1+x+y+z+t+u)^21*((1+x+y+z+t+u)^21+1)-(1+x+y+z+t+u)^42\n' > "$tmp/long_product.txt"
sweep="20000 24000 26000 30000 100000 200000 400000 600000 1000000"
for c in "power30.txt|$sweep" "product.txt|$sweep" "long_product.txt|100000 112000 120000 148000 170000"; do
    IFS='|' read -r input limits <<< "$c"
    for kb in $limits; do
        prlimit --as=$((kb * 1024)) env VEXAL_THREADS=1 "$vexal" < "$tmp/$input" > "$tmp/one" 2>&1
        one_status=$?
        for threads in 8 15; do
            prlimit --as=$((kb * 1024)) env VEXAL_THREADS=$threads "$vexal" < "$tmp/$input" > "$tmp/out" 2>&1
            status=$?
            [ "$status" -eq "$one_status" ] || fail "$input under $kb KB on $threads threads: status $status, one thread's $one_status"
            cmp -s "$tmp/out" "$tmp/one" || fail "$input under $kb KB on $threads threads: not one thread's bytes"
        done
    done
done
prlimit --as=$((1000000 * 1024)) env VEXAL_THREADS=15 "$vexal" < "$tmp/power30.txt" 2>/dev/null | cmp -s - <("$vexal" < "$tmp/power30.txt" 2>/dev/null) \
    || fail "power30.txt under 1000000 KB on 15 threads: not the whole result"

passed "memory limit: all passed"
