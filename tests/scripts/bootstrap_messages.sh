#!/usr/bin/env bash
# scripts/bootstrap.sh says what it does in one line, or nothing: with every package there it
# prints nothing; without root and without sudo it names what is missing and the one command to
# run as root, without announcing an install; a failed installation prints its one line, then
# apt's whole log. Nothing ever goes to standard output. Run against stand-ins for dpkg-query, id
# and apt-get on a PATH of their own, so that nothing is installed.
# Usage: bootstrap_messages.sh [VEXAL] (the program is not used)
set -u
source "$(dirname "$0")/../tools/prelude.sh"

# A PATH of the tools the script uses, with stand-ins: nothing is installed, the user is $FAKE_UID,
# apt-get fails after a line of its own.
mkdir "$tmp/bin"
for tool in bash grep mkdir dirname cat env; do ln -s "$(command -v "$tool")" "$tmp/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' > "$tmp/bin/dpkg-query"
printf '#!/bin/sh\necho "$FAKE_UID"\n' > "$tmp/bin/id"
printf '#!/bin/sh\necho "E: apt-get $*"\nexit 100\n' > "$tmp/bin/apt-get"
chmod +x "$tmp/bin/"*
run_fake() { env PATH="$tmp/bin" FAKE_UID="$1" BOOTSTRAP_LOG="$tmp/log/bootstrap.log" \
    "$tmp/bin/bash" "$source_root/scripts/bootstrap.sh" run > "$tmp/out" 2> "$tmp/err"; }

# Every package there (this machine has the run group: the tests were built with it).
"$source_root/scripts/bootstrap.sh" run > "$tmp/out" 2> "$tmp/err"
status=$?
[ "$status" -eq 0 ] || fail "all installed: status $status"
[ ! -s "$tmp/out" ] && [ ! -s "$tmp/err" ] || fail "all installed: it printed: $(cat "$tmp/out" "$tmp/err")"

# Not root, no sudo.
run_fake 1000
status=$?
cat > "$tmp/want" <<'WANT'
bootstrap: missing Debian packages: g++ cmake make libedit-dev
bootstrap: installing them needs root, and sudo is not installed; as root, run:
    apt-get install --no-install-recommends g++ cmake make libedit-dev
WANT
[ "$status" -eq 1 ] || fail "without sudo: status $status"
cmp -s "$tmp/want" "$tmp/err" || fail "without sudo: standard error: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] || fail "without sudo: standard output: $(cat "$tmp/out")"
[ ! -e "$tmp/log" ] || fail "without sudo: a log was made"

# Root, and apt-get fails: its one line, then the log whole.
run_fake 0
status=$?
cat > "$tmp/want" <<WANT
bootstrap: installing g++ cmake make libedit-dev (log: $tmp/log/bootstrap.log)
bootstrap: installing failed; the log, $tmp/log/bootstrap.log:
E: apt-get update -qq
bootstrap: the command was: apt-get install --no-install-recommends g++ cmake make libedit-dev
WANT
[ "$status" -eq 1 ] || fail "failed installation: status $status"
cmp -s "$tmp/want" "$tmp/err" || fail "failed installation: standard error: $(cat "$tmp/err")"
[ ! -s "$tmp/out" ] || fail "failed installation: standard output: $(cat "$tmp/out")"

passed "bootstrap messages: all passed"
