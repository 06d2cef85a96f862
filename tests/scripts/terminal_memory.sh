#!/usr/bin/env bash
# At a terminal under an address-space limit too small for the line editor, the program reports
# exhausted memory and ends with status 1, never with a signal: limits from where the program
# cannot even be loaded up to where everything fits, in steps of 200 KB, each run through the
# terminal checks' pseudo-terminal (pty_check, built beside the program) up to its first prompt,
# which Ctrl-D answers once it is shown (typed earlier, a busy machine's slow start would lose it).
# Usage: terminal_memory.sh VEXAL
set -u
vexal=$1
pty_check=$(dirname "$vexal")/tests/pty_check
source "$(dirname "$0")/../tools/prelude.sh"
if sanitized "$vexal"; then
    echo "terminal memory: skipped, the sanitizers need far more address space than the limits"
    exit 77
fi
[ -x "$pty_check" ] || { echo "terminal memory: skipped, no $pty_check"; exit 77; }

prompted=0
for kb in $(seq 6000 200 12000); do
    # The wrapper notes the program's status; the loader's own failure (127) comes first of all.
    cat > "$tmp/run.pty" <<EOF
shell ulimit -v $kb; "\$VEXAL" 2>&1; echo \$? > "$tmp/status"; echo "vexal ended"
env LANG=C.UTF-8
eof_after  > |vexal ended
expect vexal ended
status 0
EOF
    rm -f "$tmp/status"
    "$pty_check" "$vexal" "$tmp/run.pty" > "$tmp/log" 2>&1 || fail "limit $kb KB: $(head -c 400 "$tmp/log")"
    status=$(cat "$tmp/status" 2>/dev/null)
    case $status in
        0) prompted=$((prompted + 1)) ;;  # the prompt came and Ctrl-D ended the input
        1 | 127) ;;                        # exhausted memory; a program that could not be loaded
        *) fail "limit $kb KB: status ${status:-none}: $(head -c 400 "$tmp/log")" ;;
    esac
done
[ "$prompted" -gt 0 ] || fail "no limit up to 12000 KB let the program prompt"

passed "terminal memory: all passed"
