#!/usr/bin/env bash
# The Debian package, made by CPack from the build tree as `make package` makes it: its control
# fields (the Depends that dpkg-shlibdeps found, the maintainer of the copyright file), exactly the
# installed files, and the program it holds runs.
# Usage: package.sh VEXAL (the built program; its folder is the build tree)
set -euo pipefail
export LC_ALL=C
vexal=$1
build=$(dirname "$vexal")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/log" 2>&1 ||
    { cat "$tmp/log" >&2; fail "cpack failed"; }
debs=("$tmp"/out/vexal_*.deb)  # beside it, where the kernel is built, vexal-jupyter (kernel_install.sh)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
version=$("$vexal" < /dev/null 2>&1 >/dev/null | sed -n 's/^Tarvix Version //p')
[ "$(field Package)" = vexal ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the program says $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
# Each library the program links, with the lowest version its symbols need.
depends=$(field Depends)
for library in libc6 libedit2 libstdc++6 libgcc-s1; do
    awk -v want="$library (>= " 'BEGIN { RS = ", " } index($0, want) == 1 && /\)\n?$/ { found = 1 }
                                 END { exit !found }' <<< "$depends" || fail "Depends lacks $library: $depends"
done

dpkg-deb --extract "$deb" "$tmp/root"
files=$(cd "$tmp/root" && find . -type f | sort | tr '\n' ' ')
[ "$files" = "./usr/bin/vexal ./usr/share/doc/vexal/copyright ./usr/share/man/man1/vexal.1.gz " ] ||
    fail "the package holds: $files"
contact=$(sed -n 's/^Upstream-Contact: //p' "$tmp/root/usr/share/doc/vexal/copyright")
[ -n "$contact" ] && [ "$(field Maintainer)" = "$contact" ] ||
    fail "Maintainer: $(field Maintainer), the copyright file's contact: $contact"
# Both are the one setting of the build tree, which names the project unless it was chosen.
configured=$(sed -n 's/^VEXAL_MAINTAINER:STRING=//p' "$build/CMakeCache.txt")
[ "$(field Maintainer)" = "$configured" ] || fail "Maintainer: $(field Maintainer), configured: $configured"

got=$(printf '(x+1)^2\n' | "$tmp/root/usr/bin/vexal" 2>/dev/null)
[ "$got" = "x^2 + 2x + 1" ] || fail "the packaged vexal printed '$got'"
echo "package: $(basename "$deb"), Depends: $depends"
