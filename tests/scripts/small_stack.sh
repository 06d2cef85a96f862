#!/usr/bin/env bash
# A small stack (ulimit -s) never crashes the program: under 16, 32 and 64 KB each statement
# gives its result, or nesting deeper than the stack allows is refused with
# "括弧の入れ子が深すぎます." (and the program goes on), or, where the stack is too small for the
# statement at all, the program ends with "メモリ不足です." and status 1. The environment is
# emptied, and the limit set by the shell that starts the program itself, so that neither the
# environment's size nor another program decides whether the system's loader fits before the
# program starts.
# Usage: small_stack.sh VEXAL
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"
if sanitized "$vexal"; then
    echo "small stack: skipped, the sanitizers' frames are several times larger"
    exit 77
fi
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }  # the byte $1, $2 times
# Runs the program under a stack limit of $1 KB on $2 threads, with an empty environment.
small() { env -i VEXAL_THREADS="$2" bash -c 'ulimit -s "$1"; exec "$0"' "$vexal" "$1"; }

too_deep=$(printf 'vexal: Error \x8a\x87\x8c\xca\x82\xcc\x93\xfc\x82\xea\x8e\x71\x82\xaa\x90\x5b\x82\xb7\x82\xac\x82\xdc\x82\xb7.')
oom=$(printf 'vexal: Error \x83\x81\x83\x82\x83\x8a\x95\x73\x91\xab\x82\xc5\x82\xb7.')

# name | the statement | its result with stack enough
{ repeat '(' 200; printf x; repeat ')' 200; echo; } > "$tmp/nest200"
{ repeat '(' 100; printf '(x+y+z)^9-1'; repeat ')' 100; echo '/(x+y+z-1)'; } > "$tmp/nested_division"
echo 'x+1' > "$tmp/sum"
echo '((x+y+z)^9-1)/(x+y+z-1)' > "$tmp/division"
echo 'i:(x+y+1)^3*(x-y+2)^2*(x^2+y^2+3)' > "$tmp/factors"
echo '(1+x+y+z+t+u)^12' > "$tmp/power"
for input in nest200 nested_division sum division factors power; do
    "$vexal" < "$tmp/$input" > "$tmp/$input.want" 2>/dev/null || fail "$input: status $? with the usual stack"
    for kb in 16 32 64; do
        for threads in 1 4; do
            small "$kb" "$threads" < "$tmp/$input" > "$tmp/out" 2>/dev/null
            status=$?
            name="$input under $kb KB on $threads threads"
            if [ "$status" -eq 1 ]; then
                printf '%s\n' "$oom" | cmp -s - "$tmp/out" || fail "$name: status 1 with $(head -c 200 "$tmp/out")"
            elif [ "$status" -eq 0 ]; then
                cmp -s "$tmp/out" "$tmp/$input.want" || printf '%s\n' "$too_deep" | cmp -s - "$tmp/out" \
                    || fail "$name: neither the result nor the nesting report: $(head -c 200 "$tmp/out")"
            else
                fail "$name: status $status"
            fi
        done
    done
done
# With 64 KB the 200 nested groups are an ordinary statement; x+1 needs even less.
small 64 1 < "$tmp/nest200" 2>/dev/null | cmp -s - "$tmp/nest200.want" || fail "nest200 under 64 KB: not the result"
small 32 1 < "$tmp/sum" 2>/dev/null | cmp -s - "$tmp/sum.want" || fail "x+1 under 32 KB: not the result"

passed "small stack: all passed"
