#!/usr/bin/env bash
# Runs vexal against its peers on every workload and prints one table.
#
#   bench/compare/run.sh [full|quick]
#
# full   every workload, the scaling series and the bytes per term (bench/README.md: how long)
# quick  one tiny workload, to show that the scripts, the tools and the peers still work
#
# Builds vexal in Release in build-bench (tests off) and the helper programs of this folder,
# writes the workload files, then for each workload runs vexal and each peer once to check the
# output (untimed), then BENCH_RUNS times each (default 5), alternating the programs, each run a
# whole process with its output sent to /dev/null. A program whose first run takes longer than
# BENCH_SLOW seconds (default 20) gets BENCH_SLOW_RUNS timed runs (default 3), and one that runs
# longer than BENCH_TIMEOUT seconds (default 120) is stopped; the table says so. BENCH_ONLY, a
# shell pattern, runs only the workloads whose ids match it (e.g. 'sparse*').
#
# Results: the report on standard output and in build-bench/compare/report.md, the raw times in
# build-bench/compare/times/ (a quick run uses build-bench/compare-quick/ instead). This script
# never fails: a problem is printed and it exits 0.
set -u
export LC_ALL=C
{  # the whole script is one block, read before it runs, so editing the file cannot disturb a run

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
MODE=${1:-full}
BUILD=${BENCH_BUILD:-$ROOT/build-bench}
JOBS=${BENCH_JOBS:-6}
RUNS=${BENCH_RUNS:-5}
SLOW=${BENCH_SLOW:-20}
SLOW_RUNS=${BENCH_SLOW_RUNS:-3}
TIMEOUT=${BENCH_TIMEOUT:-120}
WORK=$BUILD/compare
[ "$MODE" = quick ] && WORK=$BUILD/compare-quick   # leaves the last full report in place
BIN=$WORK/bin
IN=$WORK/in
OUT=$WORK/out
TIMES=$WORK/times
RESULTS=$WORK/results.tsv
TABLE=$WORK/table.md

say() { printf '%s\n' "$*" >&2; }
give_up() { say "bench: $*"; exit 0; }

# --- build -------------------------------------------------------------------------------------
say "bench: building vexal (Release) in $BUILD"
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DVEXAL_TESTS=OFF >/dev/null ||
    give_up "cmake configure failed"
cmake --build "$BUILD" -j "$JOBS" >/dev/null || give_up "building vexal failed"
VEXAL=$BUILD/vexal

mkdir -p "$BIN" "$IN" "$OUT" "$TIMES"
rm -f "$TIMES"/* "$RESULTS"
CXX=${CXX:-g++}
CXXFLAGS="-O2 -std=c++20 -Wall -Wextra"
here=$ROOT/bench/compare
$CXX $CXXFLAGS -o "$BIN/measure" "$here/measure.cpp" || give_up "building measure failed"
$CXX $CXXFLAGS -o "$BIN/gen_workloads" "$here/gen_workloads.cpp" || give_up "building gen_workloads failed"
$CXX $CXXFLAGS -I"$ROOT" -o "$BIN/term_size" "$here/term_size.cpp" || say "bench: term_size not built"
FLINT=""
if [ -f /usr/include/flint/nmod_mpoly.h ] &&
    $CXX $CXXFLAGS -o "$BIN/flint_peer" "$here/flint_peer.cpp" -lflint -lgmp; then
    FLINT=$BIN/flint_peer
else
    say "bench: FLINT (libflint-dev) missing, its rows are skipped"
fi
FACTOR_SET=$ROOT/bench/factor/operands.txt   # the factorization benchmark's operands
[ -f "$FACTOR_SET" ] || FACTOR_SET=""
"$BIN/gen_workloads" "$IN" $FACTOR_SET || give_up "writing the workloads failed"

have() { command -v "$1" >/dev/null 2>&1; }
GP="gp -q -f -s 1G"       # -f: no gprc; -s: a 1 GB PARI stack, so that no run stops to grow it
SINGULAR="Singular -q --no-rc"

# --- measuring ---------------------------------------------------------------------------------
# A program of a workload is "key|label|stdin|command words": key names its files in times/ and
# out/, label is what the table shows.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan";
    else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# check KIND VEXAL_OUT PEER_OUT: same, differs or n/a.
check_outputs() {
    local kind=$1 v=$2 p=$3
    [ "$kind" = none ] && { echo "n/a"; return; }
    [ -s "$v" ] || { echo "differs (vexal printed nothing)"; return; }
    case $kind in
    same | identical) cmp -s "$v" "$p" && echo same || echo differs ;;
    primes) # "    1:         2", and "65535:4000000007" once both fields are full
        awk '{ sub(/^[^:]*: */, ""); print }' "$v" | cmp -s - "$p" && echo "same primes" || echo differs ;;
    sfactor)
        # "360 = 2^3 * 3^2 * 5" becomes GNU factor's "360: 2 2 2 3 3 5"
        awk '{ line = $1 ":"; for (i = 3; i <= NF; i += 2) { n = split($i, f, "^");
                 k = (n > 1) ? f[2] : 1; for (j = 0; j < k; j++) line = line " " f[1] }
               print line }' "$v" | cmp -s - "$p" && echo "same factors" || echo differs ;;
    gp_same | gp_factor)
        # vexal's output read back by gp: "2x^2*y(x+1)" needs its implied products written out
        have gp || { echo "n/a"; return; }
        sed -E 's/([0-9])([a-z(])/\1*\2/g; s/([0-9a-z])\(/\1*(/g; s/\)([0-9a-z(])/)*\1/g' "$v" >"$v.gp"
        local test
        if [ "$kind" = gp_same ]; then
            test="V = readvec(\"$v.gp\"); G = readvec(\"$p\"); print(#V == #G && V == G);"
        else  # the product of vexal's factors is the operand, modulo 2^32
            test="V = readvec(\"$v.gp\"); W = readvec(\"$4\"); print(#V == #W && Mod(1, 2^32) * (V - W) == 0);"
        fi
        case $(printf '%s\n\\q\n' "$test" | $GP 2>/dev/null) in
        1) [ "$kind" = gp_same ] && echo "same polynomials (read back by gp)" ||
            echo "factors multiply back to the operands mod 2^32 (gp)" ;;
        *) echo differs ;;
        esac ;;
    *) echo "n/a" ;;
    esac
}

# workload ID "WHAT" CHECK PROGRAM... : runs every program of the workload, vexal first.
workload() {
    local id=$1 what=$2 check=$3
    shift 3
    # BENCH_ONLY: a shell pattern of the workload ids to run (the rest are left out)
    # shellcheck disable=SC2053
    [ -z "${BENCH_ONLY:-}" ] || [[ $id == $BENCH_ONLY ]] || return 0
    local -a progs=()
    local p n i r
    for p in "$@"; do [ -n "$p" ] && progs+=("$p"); done   # a peer that was not built is empty
    n=${#progs[@]}
    local -a runs=() dead=() status=()
    say "bench: $id ($what)"
    for ((i = 0; i < n; i++)); do
        IFS='|' read -r key label input cmd <<<"${progs[i]}"
        local -a words
        read -ra words <<<"$cmd"
        runs[i]=$RUNS
        dead[i]=""
        case $cmd in skip:*) dead[i]=${cmd#skip:}; continue ;; esac
        if ! have "${words[0]}"; then dead[i]="not installed"; continue; fi
        local res
        res=$("$BIN/measure" "$TIMEOUT" "$input" "$OUT/$id.$key.out" "$OUT/$id.$key.err" "${words[@]}")
        read -r t _ st <<<"$res"
        status[i]=$st
        if [ "$st" = timeout ]; then dead[i]="over ${TIMEOUT} s"; continue; fi
        [ "$st" = 0 ] || say "bench: $id: $label ended with status $st"
        awk -v t="$t" -v s="$SLOW" 'BEGIN { exit !(t > s) }' && runs[i]=$SLOW_RUNS
    done
    local most=0
    for ((i = 0; i < n; i++)); do [ "${runs[i]}" -gt "$most" ] && most=${runs[i]}; done
    for ((r = 1; r <= most; r++)); do
        for ((i = 0; i < n; i++)); do
            [ -z "${dead[i]}" ] && [ "$r" -le "${runs[i]}" ] || continue
            IFS='|' read -r key label input cmd <<<"${progs[i]}"
            read -ra words <<<"$cmd"
            local res
            res=$("$BIN/measure" "$TIMEOUT" "$input" /dev/null /dev/null "${words[@]}")
            read -r t rss st <<<"$res"
            if [ "$st" = timeout ]; then dead[i]="over ${TIMEOUT} s"; continue; fi
            echo "$t $rss" >>"$TIMES/$id.$key"
        done
    done
    # one result line per peer: id what peer-label vexal-runs peer-runs vexal-median peer-median
    # vexal-rss peer-rss check
    IFS='|' read -r vkey _ _ _ <<<"${progs[0]}"
    local vt vm vnote=""
    vt=$(awk '{ print $1 }' "$TIMES/$id.$vkey" 2>/dev/null | median)
    vm=$(awk '{ print $2 }' "$TIMES/$id.$vkey" 2>/dev/null | median)
    [ -n "${dead[0]}" ] && vnote=${dead[0]}
    if [ "$n" -eq 1 ]; then
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$id" "$what" "-" "${vnote:-${runs[0]}}" \
            "-" "$vt" "nan" "$vm" "nan" "n/a" "" >>"$RESULTS"
    fi
    for ((i = 1; i < n; i++)); do
        IFS='|' read -r key label input cmd <<<"${progs[i]}"
        local pt pm c
        pt=$(awk '{ print $1 }' "$TIMES/$id.$key" 2>/dev/null | median)
        pm=$(awk '{ print $2 }' "$TIMES/$id.$key" 2>/dev/null | median)
        if [ -n "${dead[0]}" ] || [ -n "${dead[i]}" ]; then c="n/a"
        elif [ "$check" = same ] && [ "$key" != flint ]; then c="n/a"   # only flint_peer prints vexal's format
        else c=$(check_outputs "$check" "$OUT/$id.$vkey.out" "$OUT/$id.$key.out" "$IN/$id.ops"); fi
        [ "${status[0]:-0}" = 0 ] || c="$c; vexal ended with status ${status[0]}"
        [ "${status[i]:-0}" = 0 ] || c="$c; the peer ended with status ${status[i]}"
        printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$id" "$what" "$label" \
            "${vnote:-${runs[0]}}" "${dead[i]:-${runs[i]}}" "$vt" "$pt" "$vm" "$pm" "$c" \
            "${GOALS[$id.$key]:-}" >>"$RESULTS"
    done
    # keep the outputs of the polynomial workloads (small), drop the long prime lists
    case $check in primes | sfactor) rm -f "$OUT/$id".*.out ;; esac
}

declare -A GOALS
# vexal on one thread, as its peers run, except in the thread series at the end of the table
p_vexal() { echo "vexal|vexal|$IN/$1.vx|env VEXAL_THREADS=1 $VEXAL"; }
p_flint() { [ -z "$FLINT" ] || echo "flint|FLINT nmod_mpoly, mod 2^32|/dev/null|$FLINT $1 $2"; }
p_gp() { echo "gp|PARI/GP, over Z|$IN/$1.gp|$GP"; }
p_gp_skip() { echo "gp|PARI/GP, over Z|/dev/null|skip:not run (too slow)"; }
# vexal on a second input, as the peer of the first: "p_vexal_as KEY LABEL FILE"
p_vexal_as() { echo "$1|$2|$IN/$3.vx|env VEXAL_THREADS=1 $VEXAL"; }
p_singular() { echo "singular|Singular, Z/2^32|$IN/$1.sing|$SINGULAR"; }

# progs of a polynomial workload: vexal, then FLINT (when built), then the other peers
poly_progs() {
    local id=$1 mode=$2 k=$3
    shift 3
    p_vexal "$id"
    p_flint "$mode" "$k"
    for p in "$@"; do "p_$p" "$id"; done
}

run_poly() {
    local id=$1 what=$2
    shift 2
    local -a progs
    mapfile -t progs < <(poly_progs "$id" "$@")
    workload "$id" "$what" same "${progs[@]}"
}

# --- the table ---------------------------------------------------------------------------------
fmt_time() { awk -v t="$1" 'BEGIN { if (t == "nan" || t == "") print "-";
    else if (t < 0.1) printf "%.1f ms", t * 1000; else printf "%.2f s", t }'; }
fmt_mem() { awk -v k="$1" 'BEGIN { if (k == "nan" || k == "") print "-";
    else if (k < 10240) printf "%.1f MB", k / 1024; else printf "%.0f MB", k / 1024 }'; }

print_table() {
    {
        echo "| workload | peer | runs vexal/peer | peer median | vexal median | vexal/peer | verdict | peak RSS peer | peak RSS vexal | output | goal |"
        echo "|---|---|---|---|---|---|---|---|---|---|---|"
        while IFS=$'\t' read -r id what peer rv rp vt pt vm pm c goal; do
            local ratio verdict g=""
            ratio=$(awk -v a="$vt" -v b="$pt" 'BEGIN { if (a == "nan" || b == "nan" || b == 0) print "-";
                else printf "%.2f", a / b }')
            verdict=$(awk -v r="$ratio" 'BEGIN { if (r == "-") print "-"; else if (r < 0.7) print "vexal ahead";
                else if (r > 1.3) print "vexal behind"; else print "tie" }')
            # goals, separated by ";": ratio:L (vexal/peer time), abs:T (vexal's time in s),
            # rssratio:L (vexal/peer peak RSS), rssabs:K (vexal's peak RSS in KiB)
            local one
            IFS=';' read -ra goals <<<"$goal"
            for one in "${goals[@]}"; do
                local lim=${one#*:} kind=${one%%:*} r
                case $kind in
                ratio) r=$(awk -v r="$ratio" -v l="$lim" 'BEGIN { if (r == "-") print "-";
                    else if (r <= l) print "met"; else print "missed" }')
                    r="ratio ≤ $lim: $r" ;;
                abs) r=$(awk -v t="$vt" -v l="$lim" 'BEGIN { if (t == "nan") print "-";
                    else if (t <= l) print "met"; else print "missed" }')
                    r="vexal ≤ $(fmt_time "$lim"): $r" ;;
                rssratio) r=$(awk -v a="$vm" -v b="$pm" -v l="$lim" 'BEGIN { if (a == "nan" || b == "nan" || b == 0) print "-";
                    else if (a / b <= l) printf "%.2f, met", a / b; else printf "%.2f, missed", a / b }')
                    r="RSS ratio ≤ $lim: $r" ;;
                rssabs) r=$(awk -v a="$vm" -v l="$lim" 'BEGIN { if (a == "nan") print "-";
                    else if (a <= l) print "met"; else print "missed" }')
                    r="vexal RSS ≤ $(fmt_mem "$lim"): $r" ;;
                esac
                g="${g:+$g; }$r"
            done
            echo "| $what | $peer | $rv/$rp | $(fmt_time "$pt") | $(fmt_time "$vt") | $ratio | $verdict | $(fmt_mem "$pm") | $(fmt_mem "$vm") | $c | $g |"
        done <"$RESULTS"
    } >"$TABLE"
}

machine() {
    echo "- date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "- CPU: $(lscpu | sed -n 's/^Model name: *//p' | head -1) (family $(lscpu | sed -n 's/^CPU family: *//p' | head -1)," \
        "model $(lscpu | sed -n 's/^Model: *//p' | head -1)), $(nproc) CPUs online," \
        "L2 $(lscpu | sed -n 's/^L2 cache: *//p' | head -1), L3 $(lscpu | sed -n 's/^L3 cache: *//p' | head -1)," \
        "hypervisor: $(lscpu | sed -n 's/^Hypervisor vendor: *//p' | head -1 | grep . || echo none)"
    echo "- memory: $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo); load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "- kernel: $(uname -sr); compiler: $($CXX --version | head -1)"
    echo "- vexal: $(git -C "$ROOT" log -1 --format='%h %s' 2>/dev/null | cut -c1-80)"
    local pv
    pv="FLINT $(dpkg-query -W -f='${Version}' libflint-dev 2>/dev/null), PARI/GP $(dpkg-query -W -f='${Version}' pari-gp 2>/dev/null)"
    pv="$pv, Singular $(dpkg-query -W -f='${Version}' singular 2>/dev/null), primesieve $(dpkg-query -W -f='${Version}' primesieve-bin 2>/dev/null)"
    pv="$pv, GNU factor $(dpkg-query -W -f='${Version}' coreutils 2>/dev/null)"
    echo "- peers (Debian packages): $pv"
}

# --- the workloads -----------------------------------------------------------------------------
if [ "$MODE" = quick ]; then
    RUNS=${BENCH_RUNS:-3}
    run_poly pow2_10 "(x+y)^10" pow2 10
    print_table
    cat "$TABLE"
    say "bench: quick run done; table in $TABLE"
    exit 0
fi

START=$(date +%s)
MACHINE=$(machine)

# start-up
GOALS[startup.gp]="abs:0.005"
RUNS_SAVED=$RUNS
RUNS=$((RUNS * 6))
workload startup "start-up, empty input" none "vexal|vexal|/dev/null|$VEXAL" "gp|gp -q|/dev/null|gp -q"
RUNS=$RUNS_SAVED

# sparse multiplication
GOALS[mul20.flint]="ratio:0.7;rssratio:1"
GOALS[mul20.gp]="ratio:0.1"
GOALS[mul20.singular]="ratio:0.1"
run_poly mul20 "f=(1+x+y+z+t)^20; f*(f+1)" mul 20 gp singular

SPARSE="(1+x+y+2z^2+3t^3+5u^5)^k·(1+u+t+2z^2+3y^3+5x^5)^k"
for k in 4 6 8 10 12; do
    GOALS[sparse$k.flint]="ratio:1"
    run_poly "sparse$k" "${SPARSE//k/$k}" sparse "$k"
done
GOALS[sparse12.flint]="ratio:1;rssratio:1.5"
for k in 4 6 8 10 12; do
    GOALS[sparse0_$k.flint]="ratio:1"
    run_poly "sparse0_$k" "${SPARSE//k/$k}·0 (formed, not printed)" sparse0 "$k"
done
# different work: the divisor's leading coefficient 5^k is no unit modulo 2^32, so FLINT's
# quotient is not vexal's truncating one (the outputs differ)
for k in 4 6 8; do
    GOALS[sdiv$k.flint]="ratio:1"
    run_poly "sdiv$k" "the sparse product, k = $k, divided by its second factor (different work: leading coefficient 5^$k)" sdiv "$k"
done
# the same division where both compute the same quotient: x^5 in place of 5x^5 in the second factor
for k in 4 6 8 10 12; do
    GOALS[udiv$k.flint]="ratio:1;rssratio:1.2"
    run_poly "udiv$k" "(1+x+y+2z^2+3t^3+5u^5)^$k·(1+u+t+2z^2+3y^3+x^5)^$k divided by its second factor" udiv "$k"
done

# a definition used in an expression, against FLINT's composition
GOALS[subst_u30.flint]="ratio:1"
GOALS[subst_a30.flint]="ratio:1"
run_poly subst_u30 "u=1+x+y+z+t; n:1; u^30" compose_u 30
run_poly subst_a30 "a=x+y+z+t; n:1; (a+1)^30" compose_a 30

# scale: 49,000,000 terms printed
GOALS[scale.flint]="rssabs:2097152"
run_poly scale "((x^7000-1)/(x-1))·((y^7000-1)/(y-1)), 49,000,000 terms" scale 7000
rm -f "$OUT"/scale.*.out   # about 850 MB each

# pairs of vexal runs that should cost about the same
GOALS[wrap.plain]="ratio:3"
workload wrap "(x+1)^16384·(x+1)^16384 (degrees wrap)" none "$(p_vexal wrap_product)" \
    "$(p_vexal_as plain "vexal, (x+1)^16384·(x+1)^16383 (no wrap)" plain_product)"
GOALS[subst_y2000.written]="ratio:2;rssratio:2"
workload subst_y2000 "x=y+1; n:1; (x+1)^2000" identical "$(p_vexal subst_y2000)" \
    "$(p_vexal_as written "vexal, (y+2)^2000 written out" written_y2000)"
GOALS[names240.fresh]="ratio:1.1;rssratio:1.1"
workload names240 "f=(1+x+y+z+t)^20; n:1; f·(f+1) after 240 names it does not use" identical \
    "$(p_vexal mul20_names240)" "$(p_vexal_as fresh "vexal, the same in a fresh program" mul20)"

# many variables
for n in 28 60 100; do
    GOALS[many$n.flint]="ratio:1;rssratio:1.5"
    run_poly "many$n" "g=(1+a1+…+a$n)^2; n:1; g·(g+1)" many "$n"
done

# dense products of few variables, and a chain of definitions
for n in 256 512 1024; do
    GOALS[dense2_$n.flint]="ratio:1"
    run_poly "dense2_$n" "d=(x+y+1)^$n; n:1; d·(d+1)" dense2 "$n"
done
for k in 8000 16383; do
    GOALS[uni_$k.flint]="ratio:1"
    run_poly "uni_$k" "(x+1)^$k·(x+1)^$k" uni "$k"
done
GOALS[nest11.flint]="ratio:1"
run_poly nest11 "((x+y+1)^2+1)^2… of 11 levels" nest 11
for k in 50 100 150 200 250; do
    workload "chain_$k" "a0=x+1, a_i=a_(i-1)·x+y, n:$((k + 1)), a$k 200 times" none "$(p_vexal "chain_$k")" \
        "$(p_vexal_as defs "vexal, the definitions alone" "chain0_$k")"
done

# powering
for k in 10 20 30 40; do
    [ "$k" -ge 20 ] && GOALS[pow4_$k.flint]="ratio:1"
    if [ "$k" -le 30 ]; then run_poly "pow4_$k" "(1+x+y+z+t)^$k" pow4 "$k" gp singular
    else run_poly "pow4_$k" "(1+x+y+z+t)^$k" pow4 "$k"; fi
done
for n in 100 400 1600; do run_poly "pow2_$n" "(x+y)^$n" pow2 "$n" gp; done
run_poly pow2_3200 "(x+y)^3200" pow2 3200 gp_skip
run_poly powq "((x+2y+3)(x^2+y^2+1))^10" powq 10 gp singular

# many small statements
GOALS[small.gp]="ratio:0.4"
workload small "100,000 statements: definitions, n:, expansions" gp_same "$(p_vexal small)" "$(p_gp small)"

# factorization
GOALS[factor_small.gp]="ratio:0.2"
GOALS[factor_large.gp]="ratio:1"
GOALS[factor_set.gp]="ratio:1"
workload factor_small "i: 4,800 operands, coefficients < 10^4" gp_factor "$(p_vexal factor_small)" "$(p_gp factor_small)"
workload factor_large "i: 240 operands, coefficients near 2^31" gp_factor "$(p_vexal factor_large)" "$(p_gp factor_large)"

if [ -f "$IN/factor_set.vx" ]; then
    workload factor_set "i: the operands of bench/factor/operands.txt, $(($(wc -l <"$IN/factor_set.vx") / 50)) operands × 50" \
        gp_factor "$(p_vexal factor_set)" "$(p_gp factor_set)"
fi

# each operand in a process of its own (a section of its own below the table), and both programs
# on an empty input, run the same way, to take their start-up out of the per-statement figures
RUNS_SAVED=$RUNS
RUNS=3
printf '\\q\n' >"$IN/empty.gp"
: >"$IN/empty.vx"
workload base_factor "empty input" none "$(p_vexal empty)" "$(p_gp empty)"
mapfile -t FACTOR_OPS <"$IN/factor_ops.txt"
for ((i = 1; i <= ${#FACTOR_OPS[@]}; i++)); do
    workload "factor_op$i" "\`i:${FACTOR_OPS[i - 1]}\`" none "$(p_vexal "factor_op$i")" "$(p_gp "factor_op$i")"
done
RUNS=$RUNS_SAVED

# primes
GOALS[primes_low.primesieve]="ratio:1.3"
GOALS[primes_high.primesieve]="ratio:1.3"
GOALS[sfactor.factor]="ratio:1.3"
workload primes_low "e:1-100000000" primes "$(p_vexal primes_low)" \
    "primesieve|primesieve -p|/dev/null|primesieve 1 100000000 -p"
workload primes_high "e:4000000000-4294967295" primes "$(p_vexal primes_high)" \
    "primesieve|primesieve -p|/dev/null|primesieve 4000000000 4294967295 -p"
workload sfactor "100,000 s: lines, random 32-bit" sfactor "$(p_vexal sfactor)" \
    "factor|GNU factor|$IN/sfactor.txt|factor"

# threads: vexal with VEXAL_THREADS=N beside FLINT with the same thread limit, N = 1, 2, 4, 8 and
# all the cores this process may use (taskset decides); then the 100,000 statements on every core
# beside one thread (small operations must not get slower)
CORES=$(nproc)
THREAD_COUNTS=""
for n in 1 2 4 8; do [ "$n" -lt "$CORES" ] && THREAD_COUNTS="$THREAD_COUNTS $n"; done
THREAD_COUNTS="$THREAD_COUNTS $CORES"
p_vexal_threads() { echo "vexal|vexal|$IN/$1.vx|env VEXAL_THREADS=$2 $VEXAL"; }
p_flint_threads() { [ -z "$FLINT" ] || echo "flint|FLINT nmod_mpoly, mod 2^32, thread limit $3|/dev/null|$FLINT $1 $2 $3"; }
for n in $THREAD_COUNTS; do
    for w in "mul20|f=(1+x+y+z+t)^20; f*(f+1)|mul|20" "sparse0_12|${SPARSE//k/12}·0 (formed, not printed)|sparse0|12" \
             "pow4_40|(1+x+y+z+t)^40|pow4|40"; do
        IFS='|' read -r base what mode k <<<"$w"
        id="threads${n}_$base"
        cp "$IN/$base.vx" "$IN/$id.vx"
        GOALS[$id.flint]="ratio:1"
        workload "$id" "$what, $n of $CORES cores" same "$(p_vexal_threads "$id" "$n")" "$(p_flint_threads "$mode" "$k" "$n")"
    done
done
GOALS[threads_small.one]="ratio:1.05"
cp "$IN/small.vx" "$IN/threads_small.vx"
workload threads_small "100,000 statements, on all $CORES cores" identical "$(p_vexal_threads threads_small "$CORES")" \
    "$(p_vexal_as one "vexal, VEXAL_THREADS=1" threads_small)"

# the default thread count (every core this process may use) beside VEXAL_THREADS=1 on products
# of one and two variables and on the thread series' workloads: more cores must never be slower
p_vexal_default() { echo "vexal|vexal|$IN/$1.vx|env -u VEXAL_THREADS $VEXAL"; }
for w in "one_x8000|(x+1)^8000*(x+1)^8000" "one_x16383|(x+1)^16383*(x+1)^16383" \
         "one_x4000|(x+1)^4000*(x+1)^4000" "one_xy3000|(x+y)^3000*(x+y)^3000" \
         "one_d128|d=(x+y+1)^128; n:1; d*(d+1)" "one_mul20|f=(1+x+y+z+t)^20; f*(f+1)" \
         "one_sparse0_12|${SPARSE//k/12}·0" "one_pow4_40|(1+x+y+z+t)^40"; do
    IFS='|' read -r id what <<<"$w"
    case $id in
    one_mul20) cp "$IN/mul20.vx" "$IN/$id.vx" ;;
    one_sparse0_12) cp "$IN/sparse0_12.vx" "$IN/$id.vx" ;;
    one_pow4_40) cp "$IN/pow4_40.vx" "$IN/$id.vx" ;;
    *) printf '%s\n' "${what//; /$'\n'}" >"$IN/$id.vx" ;;
    esac
    GOALS[$id.one]="ratio:1.1;rssratio:1.1"
    workload "$id" "$what, default threads ($CORES cores)" identical "$(p_vexal_default "$id")" \
        "$(p_vexal_as one "vexal, VEXAL_THREADS=1" "$id")"
done

# --- scaling -----------------------------------------------------------------------------------
# least-squares slope of log(time) on log(size), over the lines "size time" whose time is at least
# 10 ms (below that, the noise of process start-up decides the slope)
fit() {
    awk 'BEGIN { n = 0 } { if ($2 >= 0.01) { x = log($1); y = log($2); n++; sx += x; sy += y;
        sxx += x * x; sxy += x * y } }
        END { if (n < 2) print "- (fewer than 2 sizes above 10 ms)";
              else printf "%.2f (%d sizes)", (n * sxy - sx * sy) / (n * sxx - sx * sx), n }'
}

scaling() {
    local title=$1 base_v=$2 base_p=$3 peer_key=$4 peer_name=$5 goal=$6
    shift 6
    # remaining: id size peer-command... lines, separated by ";"
    echo
    echo "$title"
    echo
    echo "| size | vexal median | $peer_name median |"
    echo "|---|---|---|"
    : >"$WORK/fit.v"
    : >"$WORK/fit.p"
    local line
    for line in "$@"; do
        local id size
        read -r id size <<<"$line"
        local vt pt
        vt=$(awk '{ print $1 }' "$TIMES/$id.vexal" 2>/dev/null | median)
        pt=$(awk '{ print $1 }' "$TIMES/$id.$peer_key" 2>/dev/null | median)
        echo "| $size | $(fmt_time "$vt") | $(fmt_time "$pt") |"
        [ "$vt" != nan ] && awk -v s="$size" -v t="$vt" -v b="$base_v" 'BEGIN { print s, t - b }' >>"$WORK/fit.v"
        [ "$pt" != nan ] && awk -v s="$size" -v t="$pt" -v b="$base_p" 'BEGIN { print s, t - b }' >>"$WORK/fit.p"
    done
    echo
    echo "Fitted growth exponent (log-log slope of the time minus the program's time on a trivial input," \
        "over the sizes where that is at least 10 ms):" \
        "vexal $(fit <"$WORK/fit.v"), $peer_name $(fit <"$WORK/fit.p")."
    if [ -n "$goal" ]; then
        local slope
        slope=$(fit <"$WORK/fit.v" | awk '{ print $1 }')
        echo "Goal: vexal's exponent ≤ $goal: $(awk -v s="$slope" -v l="$goal" 'BEGIN {
            if (s == "-") print "not measured"; else if (s <= l) print "met"; else print "missed" }')."
    fi
}

base_of() { awk '{ print $1 }' "$TIMES/$1.$2" 2>/dev/null | median; }

# baselines: each program on a trivial input
echo "(x+y)^1" >"$IN/pow2_1.vx"
workload base_poly "(x+y)^1" same "$(p_vexal pow2_1)" "$(p_flint pow2 1)"
echo "e:1-10" >"$IN/primes_10.vx"
workload base_primes "e:1-10" primes "$(p_vexal primes_10)" "primesieve|primesieve -p|/dev/null|primesieve 1 10 -p"
for n in 200 800 6400 12800 25600; do run_poly "pow2_$n" "(x+y)^$n" pow2 "$n"; done
for n in 6250000 12500000 25000000 50000000 200000000 400000000; do
    workload "primes_$n" "e:1-$n" primes "$(p_vexal "primes_$n")" \
        "primesieve|primesieve -p|/dev/null|primesieve 1 $n -p"
done
# the scaling rows are not part of the main table
grep -P '^factor_op' "$RESULTS" >"$WORK/factor_ops.tsv"
grep -v -P '^(base_|factor_op|pow2_(200|800|6400|12800|25600)\t|primes_[0-9]+\t)' "$RESULTS" >"$RESULTS.main"
mv "$RESULTS.main" "$RESULTS"

SCALING=$(
    scaling "Scaling of (x+y)^n (n+1 terms in the result)" "$(base_of base_poly vexal)" \
        "$(base_of base_poly flint)" flint FLINT 1.1 \
        "pow2_100 100" "pow2_200 200" "pow2_400 400" "pow2_800 800" "pow2_1600 1600" "pow2_3200 3200" \
        "pow2_6400 6400" "pow2_12800 12800" "pow2_25600 25600"
    scaling "Scaling of e:1-N (about N/ln N primes printed)" "$(base_of base_primes vexal)" \
        "$(base_of base_primes primesieve)" primesieve primesieve "" \
        "primes_6250000 6250000" "primes_12500000 12500000" "primes_25000000 25000000" \
        "primes_50000000 50000000" "primes_low 100000000" "primes_200000000 200000000" \
        "primes_400000000 400000000"
)

# --- start-up, measured a second way --------------------------------------------------------------
STARTUP_CHECK=""
if have hyperfine; then
    say "bench: start-up again, with hyperfine"
    if hyperfine --warmup 5 --runs 30 --style none --export-json "$WORK/startup.json" \
        "$VEXAL </dev/null" "gp -q </dev/null" >/dev/null 2>&1; then
        STARTUP_CHECK=$(awk -F': ' '/"median"/ { gsub(/,/, "", $2); m[++n] = $2 }
            END { printf "Start-up measured again with hyperfine (30 runs each after 5 warm-up runs, its shell" \
                  " start-up subtracted): vexal %.1f ms, gp -q %.1f ms (medians).", m[1] * 1000, m[2] * 1000 }' \
            "$WORK/startup.json")
    fi
fi

# --- bytes per term of the largest result --------------------------------------------------------
terms=$(sed -n 's/^terms \([0-9]*\) bytes \([0-9]*\).*/\1/p' "$OUT/mul20.flint.err" 2>/dev/null)
fbytes=$(sed -n 's/^terms \([0-9]*\) bytes \([0-9]*\).*/\2/p' "$OUT/mul20.flint.err" 2>/dev/null)
vterms=$(grep -o ' [+-] ' "$OUT/mul20.vexal.out" 2>/dev/null | wc -l)
[ -s "$OUT/mul20.vexal.out" ] && vterms=$((vterms + 1 - $(head -c 3 "$OUT/mul20.vexal.out" | grep -c '^ - ')))
tsize=$("$BIN/term_size" 2>/dev/null || echo "?")
rss_v=$(awk '{ print $2 }' "$TIMES/mul20.vexal" 2>/dev/null | median)
rss_f=$(awk '{ print $2 }' "$TIMES/mul20.flint" 2>/dev/null | median)
rss_v0=$(awk '{ print $2 }' "$TIMES/startup.vexal" 2>/dev/null | median)
rss_f0=$(awk '{ print $2 }' "$TIMES/base_poly.flint" 2>/dev/null | median)
MEMORY=$(
    echo
    echo "Bytes per term of the largest result, f*(f+1) with ${terms:-?} terms (vexal printed ${vterms:-0} terms):"
    echo
    echo "| | vexal | FLINT |"
    echo "|---|---|---|"
    echo "| one term as laid out | $tsize bytes (its packed exponent words and its coefficient) | $(awk -v b="${fbytes:-0}" -v t="${terms:-0}" 'BEGIN { if (t > 0) printf "%.1f bytes (coefficient and packed exponents, as allocated)", b / t; else print "-" }') |"
    echo "| (peak RSS - RSS on an empty input) / terms | $(awk -v a="$rss_v" -v b="$rss_v0" -v t="${terms:-0}" 'BEGIN { if (t > 0 && a != "nan") printf "%.0f bytes", (a - b) * 1024 / t; else print "-" }') | $(awk -v a="$rss_f" -v b="$rss_f0" -v t="${terms:-0}" 'BEGIN { if (t > 0 && a != "nan") printf "%.0f bytes", (a - b) * 1024 / t; else print "-" }') |"
)

# per_statement MEDIAN EMPTY: the time of one of the 20 statements, in ms; the start-up noise
# makes anything below 0.05 ms meaningless
per_statement() { awk -v t="$1" -v b="$2" 'BEGIN { if (t == "nan" || b == "nan") print "-";
    else if ((t - b) * 50 < 0.05) print "< 0.05 ms"; else printf "%.2f ms", (t - b) * 50 }'; }

FACTOR_OPS_TABLE=$(
    echo
    echo "Each operand of bench/factor/operands.txt and of the large-coefficient set in a process of its"
    echo "own, 20 i: statements long (medians of 3 runs); per statement is (median - the program's"
    echo "median on an empty input) / 20:"
    echo
    echo "| operand | gp median | vexal median | vexal/gp | gp per statement | vexal per statement |"
    echo "|---|---|---|---|---|---|"
    v0="" g0=""
    v0=$(base_of base_factor vexal)
    g0=$(base_of base_factor gp)
    while IFS=$'\t' read -r id what peer rv rp vt pt vm pm c goal; do
        echo "| $what | $(fmt_time "$pt") | $(fmt_time "$vt") | $(awk -v a="$vt" -v b="$pt" 'BEGIN {
            if (a == "nan" || b == "nan" || b == 0) print "-"; else printf "%.2f", a / b }') |" \
            "$(per_statement "$pt" "$g0") | $(per_statement "$vt" "$v0") |"
    done <"$WORK/factor_ops.tsv"
)

print_table
{
    echo "Machine:"
    echo
    echo "$MACHINE"
    echo
    cat "$TABLE"
    echo
    echo "Times are medians of whole-process wall times, output sent to /dev/null; peak RSS is the median"
    echo "of the runs' ru_maxrss. Runs vexal/peer gives the timed runs of each (a first, untimed run"
    echo "checks the output). A ratio within 0.7-1.3 counts as a tie. \"output\" compares vexal's"
    echo "output with the peer's where both print the same text (FLINT through a printer in vexal's"
    echo "format, primesieve's primes, GNU factor's factors)."
    [ -n "$STARTUP_CHECK" ] && { echo; echo "$STARTUP_CHECK"; }
    echo "$FACTOR_OPS_TABLE"
    echo "$SCALING"
    echo "$MEMORY"
    echo
    echo "Total time of this run: $(( $(date +%s) - START )) s."
} >"$WORK/report.md"
cat "$WORK/report.md"
say "bench: done; report in $WORK/report.md"
exit 0
}
