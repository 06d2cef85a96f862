#!/usr/bin/env bash
# Long input: a 100 MB line, a million nested parentheses (refused as a whole statement, also
# under a small stack), a name of ten million letters and a 100 MB echo each give their result
# or an error report, and the table is intact afterwards; a listing of more than 65535 primes
# numbers them modulo 65536.
# Usage: long_input.sh VEXAL
set -u
vexal=$1
source "$(dirname "$0")/../tools/prelude.sh"
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }  # the byte $1, $2 times

# The messages, in code page 932.
too_deep=$(printf 'vexal: Error \x8a\x87\x8c\xca\x82\xcc\x93\xfc\x82\xea\x8e\x71\x82\xaa\x90\x5b\x82\xb7\x82\xac\x82\xdc\x82\xb7.')
name_too_long=$(printf 'vexal: Error \x95\xcf\x90\x94\x96\xbc\x82\xaa\x92\xb7\x82\xb7\x82\xac\x82\xdc\x82\xb7.')
bad_end=$(printf 'vexal: Error \x8e\xae\x82\xcc\x8f\x49\x92\x5b\x82\xaa\x88\xd9\x8f\xed\x82\xc5\x82\xb7.')
table=" 1:x = 1"

# name | file | expected standard output (lines joined by \n)
{ echo 'x=1'; yes 1 | head -n 50000000 | tr '\n' '+'; echo 1; echo 'l:'; } > "$tmp/sum"
{ echo 'x=1'; repeat '(' 1000000; echo -n x; repeat ')' 1000000; echo; echo 'l:'; } > "$tmp/nested"
{ echo 'x=1'; repeat '(' 1000000; echo; echo 'l:'; } > "$tmp/open"
{ echo 'x=1'; repeat 'a' 10000000; echo '+x'; echo 'l:'; } > "$tmp/name"
{ echo 'x=1'; echo -n '$'; repeat 'e' 100000000; echo; echo 'l:'; } > "$tmp/echo"
cases=(
    "a 100 MB line|sum|50000001\n$table"
    "a million nested parentheses|nested|$too_deep\n$table"
    "a million opening parentheses|open|$too_deep\n$table"
    "a name of ten million letters|name|$name_too_long\n$bad_end\n0\n$table"
)
for c in "${cases[@]}"; do
    IFS='|' read -r name file want <<< "$c"
    "$vexal" < "$tmp/$file" > "$tmp/out" 2>/dev/null
    status=$?
    [ "$status" -eq 0 ] || fail "$name: status $status"
    printf "$want\n" | cmp -s - "$tmp/out" || fail "$name: standard output:
$(shown "$tmp/out")"
done

# Under a 256 KB stack, 4000 nested groups (within the fixed bound, but more than three quarters
# of that stack hold: expr/parse.h says what a level takes) are refused, not a crash.
{ echo 'x=1'; repeat '(' 4000; echo -n x; repeat ')' 4000; echo; echo 'l:'; } > "$tmp/deep"
(ulimit -s 256; "$vexal" < "$tmp/deep" > "$tmp/out" 2>/dev/null)
status=$?
[ "$status" -eq 0 ] || fail "4000 nested groups under a 256 KB stack: status $status"
printf "$too_deep\n$table\n" | cmp -s - "$tmp/out" || fail "4000 nested groups under a 256 KB stack:
$(shown "$tmp/out")"

# The running number of a prime listing is 16 bits: the 65536th prime (821641) is number 0.
numbers=$(echo 'e:1-900000' | "$vexal" 2>/dev/null | sed -n '65534,65537p' | tr '\n' '|')
[ "$numbers" = "65534:    821573|65535:    821603|    0:    821641|    1:    821647|" ] \
    || fail "the running number after 65535: $numbers"

# A 100 MB echo comes out whole.
"$vexal" < "$tmp/echo" > "$tmp/out" 2>/dev/null
[ "$(head -c 100000001 "$tmp/out" | tr -d 'e')" = "" ] && [ "$(wc -c < "$tmp/out")" -eq $((100000001 + ${#table} + 1)) ] \
    || fail "a 100 MB echo: $(wc -c < "$tmp/out") bytes"
[ "$(tail -1 "$tmp/out")" = "$table" ] || fail "a 100 MB echo: table $(tail -1 "$tmp/out" | head -c 100)"

# A line read in pieces (a slow writer): a byte order mark, a carriage return before the line
# feed and an echo each cut between two reads read as when they come in one.
pieces() { for p in "$@"; do printf "$p"; sleep 0.05; done; }
out=$(pieces '\xef' '\xbb\xbf1+1\r' '\n$a\r' 'b\r' '\n2+\\' ' junk\n2\r' '\n' | "$vexal" 2>/dev/null | od -An -c | tr -s ' ')
[ "$out" = " 2 \n a \r b \n 4 \n" ] || fail "a line read in pieces: $out"

passed "long input: all passed"
