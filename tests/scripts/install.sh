#!/usr/bin/env bash
# The installation: the program and its manual page land where man and the shell find them, the
# installed program runs, and the manual page renders without a warning and names every message.
# Usage: install.sh VEXAL (the built program; its folder is the build tree)
set -euo pipefail
build=$(dirname "$1")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
test -x "$root/usr/bin/vexal"
page="$root/usr/share/man/man1/vexal.1.gz"
test -f "$page"

got=$(printf '$ installed\n' | "$root/usr/bin/vexal" 2>/dev/null)
[ "$got" = " installed" ] || { echo "installed vexal printed '$got'" >&2; exit 1; }

text=$(gzip -dc "$page" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww 2>"$root/warnings" | col -b)
if [ -s "$root/warnings" ]; then cat "$root/warnings" >&2; exit 1; fi
for heading in NAME SYNOPSIS DESCRIPTION STATEMENTS COMMANDS "AT A TERMINAL" MESSAGES "EXIT STATUS" EXAMPLES; do
    grep -q "^$heading" <<<"$text" || { echo "manual page lacks $heading" >&2; exit 1; }
done
texts=$(dirname "$0")/../../base/texts.cpp.in
grep -o '^const char MSG_[A-Z_]*\[\] = ".*";' "$texts" | sed 's/^[^"]*"//; s/";$//' |
while IFS= read -r message; do
    grep -qF -- "$message" <<<"$text" || { echo "manual page lacks the message $message" >&2; exit 1; }
done
echo "install: ok"
