#!/usr/bin/env bash
# The installation: the program, its manual page and its copyright file, and nothing else, land
# where the shell, man and Debian's tools look for them; the installed program runs, the page is
# docs/vexal.1 (manual_page.sh checks how it renders) and the copyright file is LICENSE in Debian's
# machine-readable format.
# Usage: install.sh VEXAL (the built program; its folder is the build tree)
set -euo pipefail
export LC_ALL=C
build=$(dirname "$1")
source_root=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The program's own files (the notebook kernel's, where it is built, are kernel_install.sh's).
DESTDIR="$root" cmake --install "$build" --prefix /usr --component vexal >/dev/null
files=$(cd "$root" && find . -type f | sort | tr '\n' ' ')
[ "$files" = "./usr/bin/vexal ./usr/share/doc/vexal/copyright ./usr/share/man/man1/vexal.1.gz " ] ||
    fail "installed files: $files"
test -x "$root/usr/bin/vexal" || fail "usr/bin/vexal is not executable"

got=$(printf '$ installed\n' | "$root/usr/bin/vexal" 2>/dev/null)
[ "$got" = " installed" ] || fail "installed vexal printed '$got'"

gzip -dc "$root/usr/share/man/man1/vexal.1.gz" | cmp -s - "$source_root/docs/vexal.1" ||
    fail "the installed manual page is not docs/vexal.1"

# The copyright file: a header paragraph, then one for all files, whose licence text, with the
# continuation lines' leading blank and the " ." of empty lines undone, is LICENSE's text.
copyright="$root/usr/share/doc/vexal/copyright"
holder=$(sed -n 's/^Copyright (c) //p' "$source_root/LICENSE")
[ -n "$holder" ] || fail "LICENSE has no line 'Copyright (c) ...'"
for field in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
             "Upstream-Name: vexal" "Files: *" "Copyright: $holder" "License: Expat"; do
    grep -qxF -- "$field" "$copyright" || fail "copyright file lacks '$field'"
done
grep -q '^Upstream-Contact: .*<.*@.*>$' "$copyright" || fail "copyright file has no Upstream-Contact"
sed -n '/^License: Expat$/,$p' "$copyright" | tail -n +2 | sed 's/^ //; s/^\.$//' > "$root/licence"
tail -n +5 "$source_root/LICENSE" | cmp -s - "$root/licence" ||
    fail "the licence text in the copyright file is not LICENSE's: $(diff <(tail -n +5 "$source_root/LICENSE") "$root/licence" | head -5)"
echo "install: ok"
