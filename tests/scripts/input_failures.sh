#!/usr/bin/env bash
# Standard input that cannot be read: a directory, a closed descriptor and a descriptor open for
# writing only end the program with status 2 and the system's reason on standard error, instead
# of being taken for the end of the input; an empty input is no failure.
# Usage: input_failures.sh VEXAL
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"

# name | how standard input is set up (run by bash -c) | expected status | expected reason
cases=(
    "a directory|<\"\$1\"|2|Is a directory"
    "a closed descriptor|<&-|2|Bad file descriptor"
    "a descriptor open for writing only|0>\"\$1/file\"|2|Bad file descriptor"
    "an empty input|</dev/null|0|"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name redirect want reason <<< "$c"
    bash -c "\"\$0\" $redirect >\"\$2\" 2>\"\$3\"" "$vexal" "$tmp" "$tmp/out" "$tmp/err"
    status=$?
    [ "$status" -eq "$want" ] || fail "$name: status $status, expected $want"
    [ ! -s "$tmp/out" ] || fail "$name: standard output:
$(shown "$tmp/out")"
    if [ -n "$reason" ]; then
        grep -qx "vexal: cannot read standard input: $reason" "$tmp/err" \
            || fail "$name: standard error: $(cat "$tmp/err")"
    else
        [ "$(cat "$tmp/err")" = "Tarvix Version 0.17" ] || fail "$name: standard error: $(cat "$tmp/err")"
    fi
done

passed "input failures: all passed"
