#!/bin/bash
# Times vexal on redirected input with hyperfine: a file of 100,000 small statements, three
# expansions, and long statements that the parser must read in linear or n log n time.
# usage: bench/expr/run.sh [path/to/vexal] [runs]     (defaults: build/vexal, 5 runs)
# Output goes to /dev/null; hyperfine prints the mean and the range, and the medians are written
# to $BENCH_OUT (default /tmp/vexal-bench-expr) as JSON, one file per workload.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vexal=$(realpath "${1:-$here/../../build/vexal}")
runs=${2:-5}
out=${BENCH_OUT:-/tmp/vexal-bench-expr}
mkdir -p "$out"

python3 "$here/gen_statements.py" 100000 1 > "$out/statements.txt"
echo '(1+x+y+z+t)^20' > "$out/pow5_20.txt"
echo '(x+y)^1000' > "$out/binomial_1000.txt"
echo '((x+2y+3)(x^2+y^2+1))^10' > "$out/product_10.txt"
python3 - "$out" <<'PY'
import sys
d = sys.argv[1]
# 100 MB of "x+x+...": one term after another merged into a one-term sum.
with open(d + '/sum_repeated.txt', 'w') as f:
    f.write('x' + '+x' * (50 * 1000 * 1000) + '\n')
# 200,000 distinct terms in one sum, highest degree last: term-by-term insertion would be quadratic.
with open(d + '/sum_distinct.txt', 'w') as f:
    f.write('+'.join('x^%d' % k for k in range(1, 200001)) + '\n')
# A thousand-level nesting, repeated on 2,000 lines.
with open(d + '/nesting.txt', 'w') as f:
    for _ in range(2000):
        f.write('(' * 1000 + 'x+1' + ')' * 1000 + '\n')
PY

for w in statements pow5_20 binomial_1000 product_10 sum_repeated sum_distinct nesting; do
    hyperfine --runs "$runs" --warmup 1 --export-json "$out/$w.json" \
        --command-name "$w" "'$vexal' < '$out/$w.txt' > /dev/null 2>&1"
done
python3 - "$out" <<'PY'
import json, statistics, sys, glob, os
for f in sorted(glob.glob(sys.argv[1] + '/*.json')):
    r = json.load(open(f))['results'][0]
    print('%-16s median %8.3f s  (min %.3f, max %.3f, %d runs)' % (
        os.path.basename(f)[:-5], statistics.median(r['times']), min(r['times']), max(r['times']), len(r['times'])))
PY
