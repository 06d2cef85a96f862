#!/usr/bin/env bash
# The fresh-machine check: a newcomer's commands on a new, minimal Debian 12, so that a package
# that only the developer's machine happens to have cannot hide a missing install step.
#
# Makes a minimal root (debootstrap --variant=minbase bookworm) from this machine's own apt
# sources, unpacked afresh every time, installs git and make in it and nothing else, clones the
# committed HEAD of this checkout into it and runs there, as root with LANG unset (a minimal
# system's default), what scripts/check_fresh_inside.sh lists: make run, make package and the
# package installed with dpkg -i, man vexal, make test, the plain tests again in C.UTF-8 and in
# ja_JP.UTF-8 (a locale that is not generated), make clean.
#
# Usage: scripts/check_fresh.sh (make check-fresh). Needs root for debootstrap, chroot and the
# mounts; started by another user it runs itself through sudo. JOBS and FUZZ_SECONDS, when set,
# are passed on to make in the root.
#
# The cache, FRESH_CACHE (/var/cache/vexal-check-fresh), holds what can be kept between checks on
# one machine without making a missing install step pass: the minimal root as debootstrap made
# it, as a tarball (nothing is ever installed in it), and apt's downloaded .deb files, which
# spare the downloads but not a single installation. The logs of the last check are kept there
# too (last/). Clearing it is `rm -rf /var/cache/vexal-check-fresh`.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "check-fresh: needs root (debootstrap, chroot and mounts), and sudo is not installed: run it as root" >&2
        exit 1
    }
    exec sudo ${JOBS:+JOBS="$JOBS"} ${FUZZ_SECONDS:+FUZZ_SECONDS="$FUZZ_SECONDS"} \
        ${FRESH_CACHE:+FRESH_CACHE="$FRESH_CACHE"} "$0" "$@"
fi

here=$(cd "$(dirname "$0")" && pwd)
repo=$(git -C "$here" rev-parse --show-toplevel)
git() { command git -c safe.directory="$repo" -C "$repo" "$@"; }
head=$(git rev-parse --short HEAD)
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
    echo "check-fresh: checking the committed HEAD $head; the uncommitted changes are not part of it" >&2
cache=${FRESH_CACHE:-/var/cache/vexal-check-fresh}
suite=bookworm
arch=$(dpkg --print-architecture)

# The deb entries of apt's source files, one line a (URI, suite) pair: URI, suite, components,
# keyring, separated by tabs. FILE.list is in the one-line format, FILE.sources in deb822 (its
# stanzas with Enabled: no left out); other files, deb-src entries and comments are passed over.
apt_sources() {
    local f
    for f in "$@"; do
        [ -f "$f" ] || continue
        case "$f" in
            *.list) sed 's/#.*//' "$f" | awk -v OFS='\t' '
                $1 != "deb" { next }
                { keyring = ""; i = 2 }
                $2 ~ /^\[/ {                     # options: [arch=amd64 signed-by=/path ...]
                    for (; i <= NF; i++) {
                        option = $i; sub(/^\[/, "", option); last = sub(/\]$/, "", option)
                        if (option ~ /^signed-by=/) keyring = substr(option, 11)
                        if (last) { i++; break }
                    }
                }
                { components = $(i + 2)
                  for (j = i + 3; j <= NF; j++) components = components " " $j
                  print $i, $(i + 1), components, keyring }' ;;
            *.sources) awk -v OFS='\t' '
                function flush(   n, m, u, s, uris, suites, keyring) {
                    if (tolower(field["types"]) ~ /(^| )deb( |$)/ && tolower(field["enabled"]) != "no") {
                        n = split(field["uris"], uris, " "); m = split(field["suites"], suites, " ")
                        keyring = field["signed-by"] ~ /^\// ? field["signed-by"] : ""  # not a key written inline
                        for (u = 1; u <= n; u++) for (s = 1; s <= m; s++)
                            print uris[u], suites[s], field["components"], keyring
                    }
                    delete field; key = ""
                }
                /^#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^[ \t]/ { if (key != "") field[key] = field[key] " " $0; next }   # a field continued
                { key = tolower($0); sub(/:.*/, "", key)
                  value = $0; sub(/^[^:]*:[ \t]*/, "", value); field[key] = value }
                END { flush() }' "$f" ;;
        esac
    done
}

sources=$(apt_sources /etc/apt/sources.list /etc/apt/sources.list.d/* | awk -F'\t' -v suite=$suite '$2 == suite || index($2, suite "-") == 1')
mirror=${FRESH_MIRROR:-$(awk -F'\t' -v suite=$suite '$2 == suite && $3 ~ /(^| )main( |$)/ { print $1; exit }' <<< "$sources")}
[ -n "$mirror" ] || {
    echo "check-fresh: no '$suite main' entry in this machine's apt sources; name a Debian mirror in FRESH_MIRROR" >&2
    exit 1
}
keyring=$(awk -F'\t' -v m="$mirror" -v suite=$suite '$1 == m && $2 == suite { print $4; exit }' <<< "$sources")
[ -n "$sources" ] || sources=$(printf '%s\t%s\tmain\t' "$mirror" $suite)

mkdir -p "$cache/archives/partial"
exec 9> "$cache/lock"
flock -n 9 || { echo "check-fresh: waiting for the other check that uses $cache" >&2; flock 9; }

work=$(mktemp -d /var/tmp/vexal-check-fresh.XXXXXX)
root=$work/root
# The root's mounts live in a mount namespace of their own, which ends with its last process, so
# that from here nothing is ever mounted below the root; that is checked before it is removed.
namespace=
cleanup() {
    # unshare holds SIGINT and SIGTERM back while its child runs: only SIGKILL ends it early.
    if [ -n "$namespace" ] && kill -KILL "$namespace" 2>/dev/null; then
        wait "$namespace" 2>/dev/null || true
        echo "check-fresh: stopped; every process in the root is ended" >&2
    fi
    if grep -qF " $work/" /proc/self/mountinfo; then
        echo "check-fresh: still mounted below $work, left in place:" >&2
        grep -F " $work/" /proc/self/mountinfo >&2
    else
        rm -rf "$work"
    fi
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

base=$cache/minbase-$suite-$arch-$(printf '%s' "$mirror" | md5sum | cut -c1-8).tar
if [ ! -f "$base" ]; then
    echo "check-fresh: debootstrap --variant=minbase $suite from $mirror (kept in $base)" >&2
    # In a mount namespace of its own too: what debootstrap mounts in the root cannot outlive it.
    unshare --mount --propagation private \
        debootstrap --variant=minbase --arch="$arch" ${keyring:+--keyring="$keyring"} \
        "$suite" "$work/base" "$mirror" > "$work/debootstrap.log" 2>&1 ||
        { tail -30 "$work/debootstrap.log" >&2; exit 1; }
    tar --numeric-owner -C "$work/base" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$work/base"
fi
mkdir "$root"
tar --numeric-owner -C "$root" -xf "$base"

# The root reaches the mirrors as this machine does: its Debian sources, their keyrings, the name
# server, and apt's settings for proxies and for the validity of Release files.
while IFS=$'\t' read -r uri entry_suite components entry_keyring; do
    if [ -n "$entry_keyring" ]; then
        [ -e "$root$entry_keyring" ] || install -D -m 644 "$entry_keyring" "$root$entry_keyring"
        echo "deb [signed-by=$entry_keyring] $uri $entry_suite $components"
    else
        echo "deb $uri $entry_suite $components"
    fi
done <<< "$sources" > "$root/etc/apt/sources.list"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|Max-ValidTime|[a-z]+::Proxy) ' \
    > "$root/etc/apt/apt.conf.d/50this-machine" || true

git bundle create --quiet "$root/tmp/vexal.bundle" HEAD
install -m 755 "$here/check_fresh_inside.sh" "$root/tmp/check_fresh_inside.sh"
rm -rf "$cache/last"

echo "check-fresh: a new minimal Debian $suite root in $root, with $head" >&2
# unshare's child, the namespace's first process, is killed when unshare ends, and with it every
# process in the namespace.
unshare --mount --pid --fork --kill-child --propagation private bash -s "$root" "$cache" \
    "${JOBS:-}" "${FUZZ_SECONDS:-}" <<'INSIDE_NAMESPACE' &
set -euo pipefail
root=$1 cache=$2 jobs=$3 fuzz_seconds=$4
trap 'umount -R "$root/dev" "$root/proc" "$root/sys" "$root/var/cache/apt/archives" 2>/dev/null || true' EXIT
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys"
mount --rbind /dev "$root/dev"
mount --make-rslave "$root/dev"
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root TERM=dumb ${jobs:+JOBS=$jobs} ${fuzz_seconds:+FUZZ_SECONDS=$fuzz_seconds} \
    /tmp/check_fresh_inside.sh </dev/null
INSIDE_NAMESPACE
namespace=$!
status=0
wait "$namespace" || status=$?
namespace=

mkdir -p "$cache/last" && cp -r "$root/tmp/logs/." "$cache/last/" 2>/dev/null || true
[ "$status" -eq 0 ] || echo "check-fresh: failed; the logs of every step are in $cache/last/" >&2
exit "$status"
