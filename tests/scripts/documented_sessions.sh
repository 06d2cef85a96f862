#!/usr/bin/env bash
# The sessions that the documents show are what the program does: the README's tour and the
# manual page's first example (as man shows it in C.UTF-8). Each session is run through the
# program with its statements, the lines after the prompt " > ", as redirected input: its other
# lines are then exactly the program's standard output, but for the banner, its standard error.
# Usage: documented_sessions.sh VEXAL
set -euo pipefail
export LC_ALL=C.UTF-8
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"

# check NAME FILE: FILE is a session in UTF-8: "$ ...vexal", the banner, then prompts and output.
check() {
    local name=$1 session=$2
    head -1 "$session" | grep -Eq '^\$ (build/)?vexal$' || { fail "$name: no session found"; return; }
    sed -n 2p "$session" > "$tmp/banner"
    tail -n +3 "$session" | sed -n 's/^ > //p' | iconv -f UTF-8 -t CP932 > "$tmp/input"
    tail -n +3 "$session" | grep -v '^ > ' | iconv -f UTF-8 -t CP932 > "$tmp/want"
    [ -s "$tmp/input" ] || { fail "$name: no statement found"; return; }
    "$vexal" < "$tmp/input" > "$tmp/out" 2> "$tmp/err" || fail "$name: status $?"
    cmp -s "$tmp/want" "$tmp/out" ||
        fail "$name: the program's output differs from the document's (- document, + program):
$(diff -u <(iconv -f CP932 -t UTF-8 "$tmp/want") <(iconv -f CP932 -t UTF-8 "$tmp/out") | tail -n +3)"
    cmp -s "$tmp/banner" "$tmp/err" || fail "$name: the banner is '$(cat "$tmp/err")'"
}

# The README's tour: the first block indented by four blanks after the heading "## A short tour".
awk '/^## A short tour/ { tour = 1; next }
     tour && /^    / { sub(/^    /, ""); print; block = 1; next }
     tour && block && !/^$/ { exit }' "$source_root/README.md" > "$tmp/tour"
check "README.md, A short tour" "$tmp/tour"

# The manual page: the lines of EXAMPLES up to the first empty one, without man's indent.
env -i PATH="$PATH" LC_ALL=C.UTF-8 MANWIDTH=100 man -l "$source_root/docs/vexal.1" 2>/dev/null |
    awk '/^EXAMPLES$/ { examples = 1; next } examples && /^$/ { exit } examples { sub(/^       /, ""); print }' \
    > "$tmp/example"
check "docs/vexal.1, EXAMPLES" "$tmp/example"

passed "documented sessions: the README's tour and the manual page's example hold"
