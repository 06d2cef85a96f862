#!/usr/bin/env bash
# The finders' literal searches (factor/literal.h) are the definitions the tests hold the fast
# searches to, never the program's path: the program links none of them, so that they cost it
# neither time nor bytes. A program without symbols (stripped) cannot be checked: skipped.
# Usage: literal_unlinked.sh VEXAL
set -u
vexal=$1
command -v nm >/dev/null || { echo "literal_unlinked: nm is not installed"; exit 77; }
symbols=$(nm -C "$vexal" 2>/dev/null)
[ -n "$symbols" ] || { echo "literal_unlinked: $vexal has no symbols"; exit 77; }
linked=$(grep -F ' literal::' <<<"$symbols")
if [ -n "$linked" ]; then
    echo "FAIL: the program links literal searches:"
    echo "$linked"
    exit 1
fi
echo "literal_unlinked: the program links none of the literal searches"
