#!/usr/bin/env bash
# The prime benchmarks: vexal's "e:" and "s:" against primesieve and GNU factor, on the same
# machine in the same run. Each round runs every command once (hyperfine --runs 1), so the peers
# alternate; the figures are medians over the rounds.
# Usage: bench/primes/run.sh [path to vexal] [rounds]   (needs primesieve and hyperfine:
#        scripts/bootstrap.sh bench)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vexal=$(realpath "${1:-$here/../../build/vexal}")
rounds=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_inputs.py" "$work"
cd "$work"

# The same bytes as the "e:1-100000000" listing, written to a pipe by dd in 64 KiB blocks: what
# the machine's pipe allows, with no work behind the bytes.
"$vexal" < list_1e8.vx > list_1e8.out 2>/dev/null
bytes=$(stat -c %s list_1e8.out)

# Both sides of each pair write the same primes; the factorizations agree (checked below).
commands=(
    "list_null:vexal"        "$vexal < list_1e8.vx > /dev/null 2>&1"
    "list_null:primesieve"   "primesieve 1 100000000 -p > /dev/null"
    "list_pipe:vexal"        "$vexal < list_1e8.vx 2>/dev/null | cat > /dev/null"
    "list_pipe:primesieve"   "primesieve 1 100000000 -p | cat > /dev/null"
    "list_pipe:dd"           "dd if=list_1e8.out bs=64K status=none | cat > /dev/null"
    "list_top:vexal"         "$vexal < list_top.vx > /dev/null 2>&1"
    "list_top:primesieve"    "primesieve 4000000000 4294967295 -p > /dev/null"
    "factor:vexal"           "$vexal < factor.vx > /dev/null 2>&1"
    "factor:factor"          "factor < numbers.txt > /dev/null"
)
args=()
for ((i = 0; i < ${#commands[@]}; i += 2)); do args+=(-n "${commands[i]}" "${commands[i+1]}"); done
for ((r = 1; r <= rounds; r++)); do
    hyperfine -S bash -w 1 -r 1 --style none --export-json "round_$r.json" "${args[@]}" > /dev/null
done

python3 "$here/compare_factor.py" numbers.txt <("$vexal" < factor.vx 2>/dev/null)
python3 "$here/summarise.py" "$bytes" round_*.json
