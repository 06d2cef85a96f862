#!/usr/bin/env bash
# The lines of the program that a fuzz corpus never reaches: replays the corpus through a fuzz
# target built with clang's source-based coverage (make fuzz-coverage builds one), then prints
# llvm-cov's summary of every source file of the program and, file by file, the line ranges that
# no input executed.
# Usage: tests/fuzz/coverage.sh BUILD CORPUS...
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD CORPUS..." >&2; exit 2; }
build=$1
shift
root=$(cd "$(dirname "$0")/../.." && pwd)
target=$build/tests/fuzz/fuzz_statements
profiles=$build/coverage
rm -rf "$profiles"
mkdir -p "$profiles"

# Every input once; the profile of each process (libFuzzer runs them all in one) is merged.
LLVM_PROFILE_FILE="$profiles/%p.profraw" "$target" -runs=0 -timeout=480 -rss_limit_mb=4096 \
    -artifact_prefix="$profiles/" "$@" \
    >/dev/null 2>"$profiles/replay.log" || { tail -30 "$profiles/replay.log"; exit 1; }
llvm-profdata-14 merge -sparse "$profiles"/*.profraw -o "$profiles/corpus.profdata"

sources=()
for folder in base poly vars expr factor numtheory interp; do
    for f in "$root/$folder"/*.cpp "$root/$folder"/*.h; do [ -f "$f" ] && sources+=("$f"); done
done
cov=(llvm-cov-14 -instr-profile="$profiles/corpus.profdata" "$target")

echo "== Coverage of the program by $(grep -c '' <(find "$@" -type f)) inputs"
"${cov[0]}" report "${cov[@]:1}" "${sources[@]}" | sed "s|$root/||"

echo
echo "== Lines no input reaches, file by file (line ranges)"
# llvm-cov show prints "  LINE|  COUNT|source" under a line naming each file; a line of code
# that never ran has the count 0, a line without code none.
"${cov[0]}" show "${cov[@]:1}" -show-line-counts -use-color=false "${sources[@]}" |
awk -v root="$root/" '
    function flush() {
        if (file != "" && ranges != "") printf "%s (%d): %s\n", file, count, ranges
        ranges = ""; count = 0; start = -1
    }
    function close_range() {
        if (start < 0) return
        ranges = ranges (ranges == "" ? "" : " ") (start == last ? start : start "-" last)
        start = -1
    }
    /^\/.*:$/ { close_range(); flush(); file = substr($0, 1, length($0) - 1); sub(root, "", file); next }
    {
        split($0, part, "|")
        if (length(part) < 3) next
        line = part[1] + 0; hits = part[2]; gsub(/ /, "", hits)
        if (hits == "0") {  # a range goes on over lines without code, up to a line that ran
            ++count
            if (start < 0) start = line
            last = line
        } else if (hits != "") {
            close_range()
        }
    }
    END { close_range(); flush() }'
