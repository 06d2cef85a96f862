#!/usr/bin/env bash
# Redirected input and output: what completed statements printed reaches the file while a later
# statement runs long and before the program waits for input, so a program that sends one
# statement at a time gets each answer at once; SIGTERM, SIGHUP and SIGINT end the program with
# their usual status after that output, and nothing of the statement they cut short; a signal
# ignored when the program started stays ignored.
# Usage: signals_redirected.sh VEXAL
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"

# A statement that runs for many seconds in little memory (one variable; degrees past 32767
# wrap), cut short by every case.
long='(x+1)^16383*(x+1)^16383*(x+1)^16383*(x+1)^16383*(x+1)^16383*0'
printf '360 = 2^3 * 3^2 * 5\n2\n' > "$tmp/done"   # the output of "s:360" and "1+1"

# Waits for file $1 to hold exactly the bytes of file $2, up to a minute: only a hang waits that
# long, however busy the machine.
holds() {
    for _ in $(seq 1200); do
        cmp -s "$1" "$2" && return 0
        sleep 0.05
    done
    return 1
}

# name | signal | what follows "s:360" and "1+1" on the input | expected status
cases=(
    "SIGTERM during a long statement|TERM|$long \$ the long statement's echo|143"
    "SIGHUP during a long statement|HUP|$long|129"
    "SIGINT during a long statement|INT|$long \$ echo|130"
    "SIGTERM while waiting for input|TERM||143"
)
mkfifo "$tmp/in"
for c in "${cases[@]}"; do
    IFS='|' read -r name sig rest want <<< "$c"
    # The input stays open (descriptor 3) until the program has ended.
    env --default-signal=INT "$vexal" < "$tmp/in" > "$tmp/out" 2>/dev/null &
    pid=$!
    pids+=("$pid")
    exec 3> "$tmp/in"
    printf 's:360\n1+1\n%s\n' "$rest" >&3
    holds "$tmp/out" "$tmp/done" || fail "$name: before the signal the file holds:
$(shown "$tmp/out")"
    kill -0 "$pid" 2>/dev/null || fail "$name: the program ended before the signal"
    # $! is the last command of the pipeline, the program itself
    kill -"$sig" "$pid"
    { wait "$pid"; } 2>/dev/null  # without the shell's notice of a job ended by a signal
    status=$?
    exec 3>&-
    [ "$status" -eq "$want" ] || fail "$name: status $status, expected $want"
    cmp -s "$tmp/out" "$tmp/done" || fail "$name: afterwards the file holds:
$(shown "$tmp/out")"
done

# A program that sends one statement and waits for its answer gets it at once.
coproc calc { "$vexal" 2>/dev/null; }
calc_pid=$calc_PID  # bash unsets calc_PID as soon as the coprocess has ended
answers=""
for statement in '1+1' 's:360' '(x+1)^2'; do
    echo "$statement" >&"${calc[1]}"
    IFS= read -r -t 60 line <&"${calc[0]}" || line="(no answer within a minute)"
    answers+="$line|"
done
exec {calc[1]}>&-
wait "$calc_pid"
status=$?
[ "$answers" = "2|360 = 2^3 * 3^2 * 5|x^2 + 2x + 1|" ] || fail "one statement at a time: $answers"
[ "$status" -eq 0 ] || fail "one statement at a time: status $status"

# SIGHUP ignored when the program starts (nohup) stays ignored.
(trap '' HUP; exec "$vexal" < "$tmp/in" > "$tmp/out" 2>/dev/null) &
pid=$!
pids+=("$pid")
exec 3> "$tmp/in"
printf '1+1\n' >&3
printf '2\n' > "$tmp/want"
holds "$tmp/out" "$tmp/want" || fail "ignored SIGHUP: before the signal:
$(shown "$tmp/out")"
kill -HUP "$pid"
printf '2+2\n' >&3
exec 3>&-
wait "$pid"
status=$?
printf '2\n4\n' > "$tmp/want"
[ "$status" -eq 0 ] || fail "ignored SIGHUP: status $status"
cmp -s "$tmp/out" "$tmp/want" || fail "ignored SIGHUP:
$(shown "$tmp/out")"

passed "signals with redirected input: all passed"
