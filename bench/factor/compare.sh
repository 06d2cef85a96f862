#!/bin/bash
# Times two vexal builds on the same "i:" operands (default bench/factor/slow_operands.txt), one
# process per operand and build, with hyperfine; prints both medians in ms and their ratio
# (new / old: below 1 means the new build is faster), and checks that both print the same.
#   bench/factor/compare.sh OLD-VEXAL NEW-VEXAL     (RUNS=9 for more runs; OPERANDS=file)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
old=$1
new=$2
runs=${RUNS:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v hyperfine >/dev/null || { echo "needs hyperfine"; exit 1; }

printf '%-72s %10s %10s %7s\n' operand "old ms" "new ms" ratio
n=0
grep -v "^#" "${OPERANDS:-$here/slow_operands.txt}" | while IFS= read -r op; do
    [ -z "$op" ] && continue
    n=$((n + 1))
    echo "i:$op" > "$work/in$n"
    if ! cmp -s <("$old" < "$work/in$n" 2>&1) <("$new" < "$work/in$n" 2>&1); then
        echo "DIFFERENT OUTPUT: $op"
        exit 1
    fi
    hyperfine --runs "$runs" --warmup 1 --export-json "$work/t$n.json" \
        "$old < $work/in$n" "$new < $work/in$n" >/dev/null 2>&1
    python3 - "$work/t$n.json" "$op" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
o, n = r[0]["median"] * 1000, r[1]["median"] * 1000
print(f"{sys.argv[2][:72]:<72} {o:10.2f} {n:10.2f} {n / o:7.3f}")
PY
done
echo "each figure: median of $runs runs of one process (start-up included) factoring the operand once"
