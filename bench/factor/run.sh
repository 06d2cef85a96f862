#!/bin/bash
# Times vexal's "i:" against PARI/GP's factor on the same polynomials (bench/factor/operands.txt),
# each operand factored REPEAT times in one process, with hyperfine; prints one line per operand
# with both medians and their ratio (vexal / gp: below 1 means vexal is faster).
#   bench/factor/run.sh [path-to-vexal]      (default build/vexal; needs gp and hyperfine:
#                                             scripts/bootstrap.sh bench installs them)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
vexal=${1:-$here/../../build/vexal}
runs=${RUNS:-5}
repeat=${REPEAT:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v gp >/dev/null && command -v hyperfine >/dev/null || { echo "needs gp and hyperfine"; exit 1; }

printf '%-52s %12s %12s %8s\n' operand "vexal ms" "gp ms" ratio
n=0
grep -v "^#" "${OPERANDS:-$here/operands.txt}" | while IFS= read -r op; do
    [ -z "$op" ] && continue
    n=$((n + 1))
    for ((i = 0; i < repeat; ++i)); do echo "i:$op"; done > "$work/v$n.in"
    for ((i = 0; i < repeat; ++i)); do echo "factor($op);"; done > "$work/g$n.in"
    hyperfine --runs "$runs" --warmup 1 --export-json "$work/t$n.json" \
        "$vexal < $work/v$n.in" "gp -q -f < $work/g$n.in" >/dev/null 2>&1
    python3 - "$work/t$n.json" "$op" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
v, g = r[0]["median"] * 1000, r[1]["median"] * 1000
print(f"{sys.argv[2][:52]:<52} {v:12.2f} {g:12.2f} {v / g:8.2f}")
PY
done
echo "each figure: median of $runs runs of one process factoring the operand $repeat times"
