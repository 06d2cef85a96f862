#!/usr/bin/env bash
# Under a control group's memory limit (a container's), memory that runs out is reported, not
# met by the kernel killing the program: in a group of its own limited to 128 MB, a statement
# that needs far more ends the program with "vexal: Error メモリ不足です." and status 1, after the
# output of the statement before it; so does a line of 150 MB in 200 MB, while a comment line or
# a line of NUL bytes as long is skipped. Needs root (to make the group); reports a skip (77)
# otherwise, under the sanitizers, and where no memory controller can be had.
# Usage: memory_cgroup.sh VEXAL
set -u
vexal=$1
skip() { echo "memory cgroup: skipped, $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "making a control group needs root"
source "$(dirname "$0")/../tools/prelude.sh"
if sanitized "$vexal"; then
    skip "the sanitizers keep far more memory than the program"
fi

# The directory of this process's group in the hierarchy of the given kind (cgroup: version 1
# with the memory controller, cgroup2: version 2), from /proc/self/cgroup and the mount that
# shows it in /proc/self/mountinfo.
group_dir() {
    local kind=$1 path
    if [ "$kind" = cgroup ]; then
        path=$(awk -F: '$2 ~ /(^|,)memory(,|$)/ { print $3 }' /proc/self/cgroup)
    else
        path=$(awk -F: '$1 == "0" && $2 == "" { print $3 }' /proc/self/cgroup)
    fi
    [ -n "$path" ] || return 1
    awk -v kind="$kind" -v path="$path" '{
        for (i = 7; i <= NF && $i != "-"; i++) {}
        if ($(i + 1) != kind) next
        if (kind == "cgroup" && $(i + 3) !~ /(^|,)memory(,|$)/) next
        root = ($4 == "/") ? "" : $4
        if (index(path, root) != 1) next
        rest = substr(path, length(root) + 1)
        print $5 (rest == "/" ? "" : rest)
        exit
    }' /proc/self/mountinfo
}

group=""
if dir=$(group_dir cgroup) && [ -n "$dir" ] && [ -w "$dir" ]; then
    group=$dir/vexal-test-$$
    mkdir "$group" || skip "cannot make a group below $dir"
    limit_file=memory.limit_in_bytes
    events_file=memory.oom_control
elif dir=$(group_dir cgroup2) && [ -n "$dir" ] && grep -qw memory "$dir/cgroup.subtree_control" 2>/dev/null; then
    group=$dir/vexal-test-$$
    mkdir "$group" || skip "cannot make a group below $dir"
    limit_file=memory.max
    events_file=memory.events
else
    skip "no memory controller that a group can be made in"
fi
cleanup() {
    for _ in $(seq 50); do rmdir "$group" 2>/dev/null && break; sleep 0.1; done
    rm -rf "$tmp"
}
trap cleanup EXIT

oom=$(printf 'vexal: Error \x83\x81\x83\x82\x83\x8a\x95\x73\x91\xab\x82\xc5\x82\xb7.')
repeat() { head -c "$2" /dev/zero | tr '\0' "$1"; }  # the byte $1, $2 times
# A product of 49 million terms: more than the group holds, whatever the engine's layout.
printf '1+1\n((x^7000-1)/(x-1))*((y^7000-1)/(y-1))\n$ not reached\n' > "$tmp/product"
# Lines of 150 MB in a group of 200 MB: one that ends its text at once (a NUL byte, a comment) is
# skipped without being held; a statement of 150 MB cannot be held beside the rest.
{ printf '1+1\n'; head -c 150000000 /dev/zero; printf '\n2+2\n'; } > "$tmp/nul_line"
{ printf '1+1\n#'; repeat x 150000000; printf '\n2+2\n'; } > "$tmp/comment_line"
{ printf '1+1\n'; repeat x 150000000 | sed 's/xx/1+/g'; printf '1\n2+2\n'; } > "$tmp/sum_line"

# limit in MB | input | status | expected standard output (lines joined by \n)
cases=(
    "128|product|1|2\n$oom"
    "200|nul_line|0|2\n4"
    "200|comment_line|0|2\n4"
    "200|sum_line|1|2\n$oom"
)
for c in "${cases[@]}"; do
    IFS='|' read -r mb input want_status want <<< "$c"
    echo $((mb * 1024 * 1024)) > "$group/$limit_file" || skip "cannot set the group's limit"
    sh -c 'echo $$ > "$0/cgroup.procs" && exec "$1"' "$group" "$vexal" < "$tmp/$input" > "$tmp/out" 2>"$tmp/err"
    status=$?
    [ "$status" -eq "$want_status" ] || fail "$input in $mb MB: status $status, expected $want_status (137 is the kernel's kill)"
    printf "$want\n" | cmp -s - "$tmp/out" || fail "$input in $mb MB: standard output: $(head -c 200 "$tmp/out" | od -c | head -3)"
    if grep -q '^oom_kill [1-9]' "$group/$events_file" 2>/dev/null; then
        fail "$input in $mb MB: the kernel killed a process of the group: $(tr '\n' ' ' < "$group/$events_file")"
    fi
done

passed "memory cgroup: all passed"
