#!/usr/bin/env bash
# Standard output that cannot be written: a full device and a closed descriptor end the program
# with a message on standard error and a non-zero status; a pipe whose reader has gone ends it
# quietly, by SIGPIPE, as command-line tools end.
# Usage: output_failures.sh VEXAL
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"

# A little output (written only at the end) and a lot (written while the program runs).
printf '$ one line\n' > "$tmp/small.txt"
for i in $(seq 1 20000); do printf '$ echoed line number %d of a long input\n' "$i"; done > "$tmp/big.txt"

# name | how standard output is set up (run by bash -c with the input on standard input)
cases=(
    "full device, small output|small|>/dev/full"
    "full device, large output|big|>/dev/full"
    "closed descriptor, small output|small|>&-"
    "closed descriptor, large output|big|>&-"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name input redirect <<< "$c"
    bash -c "\"\$0\" < \"\$1\" 2>\"\$2\" $redirect" "$vexal" "$tmp/$input.txt" "$tmp/err"
    status=$?
    [ "$status" -ne 0 ] || fail "$name: status 0"
    [ "$status" -lt 128 ] || fail "$name: killed by signal $((status - 128))"
    grep -q 'cannot write standard output' "$tmp/err" || fail "$name: no message on standard error"
done

# The help text for a command-line argument, to a full device.
"$vexal" anything > /dev/full 2>"$tmp/err" < /dev/null
status=$?
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "help text to a full device: status $status"
grep -q 'cannot write standard output' "$tmp/err" || fail "help text to a full device: no message"

# A closed pipe: the program ends, by SIGPIPE, with nothing on standard error but the banner.
first=$("$vexal" < "$tmp/big.txt" 2>"$tmp/err" | head -1; echo "status=${PIPESTATUS[0]}")
[ "$(sed -n 1p <<< "$first")" = " echoed line number 1 of a long input" ] || fail "closed pipe: first line: $first"
[ "$(sed -n 2p <<< "$first")" = "status=141" ] || fail "closed pipe: $(sed -n 2p <<< "$first"), expected death by SIGPIPE (141)"
[ "$(cat "$tmp/err")" = "Tarvix Version 0.17" ] || fail "closed pipe: standard error: $(cat "$tmp/err")"

# A pipe that is read to its end is no failure.
"$vexal" < "$tmp/big.txt" 2>/dev/null | cat > "$tmp/out"
[ "${PIPESTATUS[0]}" -eq 0 ] || fail "open pipe: status ${PIPESTATUS[0]}"
[ "$(wc -l < "$tmp/out")" -eq 20000 ] || fail "open pipe: $(wc -l < "$tmp/out") lines, expected 20000"

passed "output failures: all passed"
