#!/usr/bin/env bash
# Readers that take the output slowly or not at all. A standard output and a standard error made
# non-blocking (by whoever started the program) are waited on, never failed, and the whole output
# arrives however slowly it is read. SIGTERM, SIGHUP and SIGINT end the program promptly even
# while it is blocked writing to a pipe that nobody reads: once the output has taken nothing for
# a second the rest is given up, and the status is the signal's.
# Usage: slow_readers.sh VEXAL
set -u
vexal=$1
tmp=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the rest of the line with standard output and standard error non-blocking.
nonblocking() {
    exec perl -e 'use Fcntl; for my $h (\*STDOUT, \*STDERR) {
                 my $flags = fcntl($h, F_GETFL, 0) or die "fcntl: $!";
                 fcntl($h, F_SETFL, $flags | O_NONBLOCK) or die "fcntl: $!"; }
             exec @ARGV or die "exec: $!"' "$@"
}
# Copies standard input to standard output in reads of at most $1 bytes, $2 seconds apart.
slowly() { perl -e 'my ($n, $pause) = @ARGV; $| = 1;
                    while (sysread(STDIN, my $b, $n)) { print $b; select(undef, undef, undef, $pause); }' "$@"; }

# 9 MB of output from one statement, and 150 KB of error reports from 3000.
echo '(1+x+y+z+t+u)^30' > "$tmp/big.in"
"$vexal" < "$tmp/big.in" > "$tmp/big.want" 2>/dev/null
for i in $(seq 3000); do echo ')'; done > "$tmp/errors.in"
"$vexal" < "$tmp/errors.in" > /dev/null 2> "$tmp/errors.want"

# Non-blocking streams read slowly: every byte arrives, status 0.
nonblocking "$vexal" < "$tmp/big.in" 2>/dev/null | slowly 65536 0.001 > "$tmp/out"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "non-blocking standard output: status $status"
cmp -s "$tmp/out" "$tmp/big.want" || fail "non-blocking standard output: $(wc -c < "$tmp/out") of $(wc -c < "$tmp/big.want") bytes"
nonblocking "$vexal" < "$tmp/errors.in" 2>&1 >/dev/null | slowly 4096 0.001 > "$tmp/err"
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || fail "non-blocking standard error: status $status"
cmp -s "$tmp/err" "$tmp/errors.want" || fail "non-blocking standard error: $(wc -c < "$tmp/err") of $(wc -c < "$tmp/errors.want") bytes"

# A signal while the program is blocked writing to a pipe that nobody reads. The pipe is held
# open (descriptor 3) and never read until the program has ended; a watchdog kills the program
# should it not end (status 137).
mkfifo "$tmp/pipe"
# name | signal | how standard output is set up | expected status
cases=(
    "SIGTERM, blocking pipe|TERM||143"
    "SIGHUP, blocking pipe|HUP||129"
    "SIGINT, blocking pipe|INT||130"
    "SIGTERM, non-blocking pipe|TERM|nonblocking|143"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name sig how want <<< "$c"
    exec 3<> "$tmp/pipe"
    { printf '1+1\n'; cat "$tmp/big.in"; } > "$tmp/in"
    $how env --default-signal=INT "$vexal" < "$tmp/in" >&3 2>/dev/null &
    pid=$!
    pids+=("$pid")
    ( for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || exit; sleep 0.1; done
      kill -KILL "$pid" ) 3>&- &
    watchdog=$!
    sleep 1  # the pipe is full by now
    kill -"$sig" "$pid"
    { wait "$pid"; } 2>/dev/null
    status=$?
    kill "$watchdog" 2>/dev/null; wait "$watchdog" 2>/dev/null
    [ "$status" -eq "$want" ] || fail "$name: status $status, expected $want (137: it did not end)"
    [ "$(head -c 2 <&3)" = "2" ] || fail "$name: the completed statement's output is not first"
    exec 3>&-
done

[ "$failures" -eq 0 ] && echo "slow readers: all passed"
exit $((failures != 0))
