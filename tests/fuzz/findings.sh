#!/usr/bin/env bash
# What each finding of a fuzz run shows: replays every input in FINDINGS that has no report yet
# through the fuzz target, keeps the target's output beside it (FILE.txt), and prints one line a
# finding: its file, what went wrong and in which statement.
# Usage: tests/fuzz/findings.sh TARGET FINDINGS
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 TARGET FINDINGS" >&2; exit 2; }
target=$1
findings=$2
for f in "$findings"/*; do
    [ -f "$f" ] || continue
    case $f in *.txt) continue ;; esac
    [ -f "$f.txt" ] || "$target" -timeout=120 -rss_limit_mb=2048 "$f" >"$f.txt" 2>&1
    # The target's own message and its statement; else the sanitizer's or libFuzzer's summary.
    what=$(grep -m1 -A1 '^fuzz_statements:' "$f.txt" | tr -s ' \n' ' ')
    [ -n "$what" ] || what=$(grep -m1 -E '^SUMMARY:|ERROR:' "$f.txt")
    [ -n "$what" ] || what="does not fail when replayed"
    echo "finding ${f##*/}: $what"
done
