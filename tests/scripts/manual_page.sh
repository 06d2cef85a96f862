#!/usr/bin/env bash
# The manual page renders through man without a single warning, every warning of groff's turned
# on, both in the C locale (an ASCII terminal: the Japanese words and the full-width operators are
# replaced, and not one byte outside ASCII is left) and in C.UTF-8, where it names every message
# of the program as the program writes it. Both renderings have every section.
# Usage: manual_page.sh [VEXAL] (the program is not used; the page is found from here)
set -euo pipefail
source "$(dirname "$0")/../tools/prelude.sh"
page=$source_root/docs/vexal.1

for locale in C C.UTF-8; do
    # man alone, with nothing of the caller's environment (MANOPT, MANWIDTH, PAGER, ...).
    env -i PATH="$PATH" LC_ALL=$locale man --warnings=w -l "$page" > "$tmp/$locale" 2> "$tmp/warnings" ||
        fail "$locale: man failed"
    [ -s "$tmp/warnings" ] && fail "$locale: warnings: $(head -5 "$tmp/warnings")"
    for heading in NAME SYNOPSIS DESCRIPTION STATEMENTS COMMANDS "AT A TERMINAL" MESSAGES \
                   "EXIT STATUS" ENVIRONMENT EXAMPLES "SEE ALSO"; do
        grep -qx "$heading" "$tmp/$locale" || fail "$locale: no section $heading"
    done
done

LC_ALL=C grep -n '[^[:print:][:space:]]' "$tmp/C" > "$tmp/non_ascii" &&
    fail "C: bytes outside ASCII: $(head -3 "$tmp/non_ascii")"

# Every message as base/texts.cpp.in writes it (in UTF-8 there).
grep -o '^const char MSG_[A-Z_]*\[\] = ".*";' "$source_root/base/texts.cpp.in" |
    sed 's/^[^"]*"//; s/";$//' > "$tmp/messages"
[ -s "$tmp/messages" ] || fail "no message found in base/texts.cpp.in"
while IFS= read -r message; do
    grep -qF -- "$message" "$tmp/C.UTF-8" || fail "C.UTF-8: the page lacks the message $message"
done < "$tmp/messages"

passed "manual page: renders without a warning in C and C.UTF-8"
