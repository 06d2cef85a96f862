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
# The same three expansions in PARI/GP and Singular over the integers, when they are installed
# (they compute with big integers where vexal wraps modulo 2^32: a reference, not the same work).
if command -v gp > /dev/null; then
    echo 'print((1+x+y+z+t)^20); quit' > "$out/gp_pow5_20.gp"
    echo 'print((x+y)^1000); quit' > "$out/gp_binomial_1000.gp"
    echo 'print(((x+2*y+3)*(x^2+y^2+1))^10); quit' > "$out/gp_product_10.gp"
    for w in pow5_20 binomial_1000 product_10; do
        hyperfine --runs "$runs" --warmup 1 --export-json "$out/gp_$w.json" --command-name "gp_$w" \
            "gp -q -f --default parisize=200000000 < '$out/gp_$w.gp' > /dev/null 2>&1"
    done
fi
if command -v Singular > /dev/null; then
    printf 'ring r=integer,(x,y,z,t),dp;\npoly f=(1+x+y+z+t)^20;\nf;\nquit;\n' > "$out/sg_pow5_20.sing"
    printf 'ring r=integer,(x,y),dp;\npoly f=(x+y)^1000;\nf;\nquit;\n' > "$out/sg_binomial_1000.sing"
    printf 'ring r=integer,(x,y),dp;\npoly f=((x+2y+3)*(x^2+y^2+1))^10;\nf;\nquit;\n' > "$out/sg_product_10.sing"
    for w in pow5_20 binomial_1000 product_10; do
        hyperfine --runs "$runs" --warmup 1 --export-json "$out/sg_$w.json" --command-name "sg_$w" \
            "Singular -q < '$out/sg_$w.sing' > /dev/null 2>&1"
    done
fi

python3 - "$out" <<'PY'
import json, statistics, sys, glob, os
for f in sorted(glob.glob(sys.argv[1] + '/*.json')):
    r = json.load(open(f))['results'][0]
    print('%-16s median %8.3f s  (min %.3f, max %.3f, %d runs)' % (
        os.path.basename(f)[:-5], statistics.median(r['times']), min(r['times']), max(r['times']), len(r['times'])))
PY
