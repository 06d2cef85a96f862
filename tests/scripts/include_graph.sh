#!/usr/bin/env bash
# The folders of the program form a layered graph: a folder includes headers of its own and of
# the folders below it, never of a folder above it or beside it. From the bottom:
#   base       interrupt polling, output, texts, the error report, the memory budget, shared helpers
#   poly       the polynomial engine
#   vars       the variable table
#   expr       scanner, parser, printer
#   factor, numtheory   the commands "i:", "s:" and "e:" (side by side: neither includes the other)
#   interp     the statement reader, the loop and the handlers
#   kernel     the notebook kernel, a front end above interp: the top, included by no one
# Usage: include_graph.sh [VEXAL] (the program is not used; the sources are found from here)
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
declare -A rank=([base]=0 [poly]=1 [vars]=2 [expr]=3 [factor]=4 [numtheory]=4 [interp]=5 [kernel]=6)
failures=0
for folder in "${!rank[@]}"; do
    for file in "$root/$folder"/*; do
        [ -f "$file" ] || continue
        while IFS= read -r included; do
            target=${included%%/*}
            [ -n "${rank[$target]+set}" ] || continue  # a system header or a generated file
            if [ "$target" != "$folder" ] && [ "${rank[$target]}" -ge "${rank[$folder]}" ]; then
                echo "FAIL: $folder/${file##*/} includes $included (${target} is not below ${folder})"
                failures=$((failures + 1))
            fi
        done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
    done
done
[ "$failures" -eq 0 ] && echo "include graph: every folder includes only folders below it"
exit $((failures > 0))
