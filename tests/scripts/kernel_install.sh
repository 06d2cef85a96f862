#!/usr/bin/env bash
# The notebook kernel as users install it: `cmake --install` (make install) puts vexal-kernel and
# its kernelspec under the prefix, where `jupyter kernelspec list` finds it and `jupyter console
# --kernel vexal` runs it with no further step; CPack makes of the same build a second package,
# vexal-jupyter, with those files and the Depends they need, while vexal's own stays small.
# Usage: kernel_install.sh VEXAL (the built program; its folder is the build tree). Skipped (77)
# where the kernel is not built.
set -euo pipefail
export LC_ALL=C.UTF-8
build=$(dirname "$1")
[ -x "$build/kernel/vexal-kernel" ] || { echo "kernel install: skipped, the kernel is not built"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
spec_files="./usr/bin/vexal-kernel ./usr/share/doc/vexal-jupyter/copyright ./usr/share/jupyter/kernels/vexal/kernel.json ./usr/share/jupyter/kernels/vexal/logo-32x32.png ./usr/share/jupyter/kernels/vexal/logo-64x64.png "

# The component's files, and a kernelspec that names the installed binary.
DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr --component jupyter >/dev/null
files=$(cd "$tmp/root" && find . -type f | sort | tr '\n' ' ')
[ "$files" = "$spec_files" ] || fail "installed files: $files"
argv0=$(/usr/bin/python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["argv"][0])' \
        "$tmp/root/usr/share/jupyter/kernels/vexal/kernel.json")
[ "$argv0" = /usr/bin/vexal-kernel ] || fail "kernel.json starts $argv0"
for size in 32 64; do
    kind=$(file -b "$tmp/root/usr/share/jupyter/kernels/vexal/logo-${size}x${size}.png")
    [[ "$kind" == "PNG image data, $size x $size"* ]] ||
        fail "logo-${size}x${size}.png: $kind"
done

# Installed under a prefix of one's own, as make install PREFIX=... does: Jupyter finds it there.
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
export JUPYTER_PATH="$tmp/prefix/share/jupyter" JUPYTER_RUNTIME_DIR="$tmp/runtime" \
       JUPYTER_CONFIG_DIR="$tmp/config" JUPYTER_DATA_DIR="$tmp/data" IPYTHONDIR="$tmp/ipython"
specs=$(jupyter kernelspec list 2>&1)  # whole: grep -q would close the pipe before it ends
grep -qE "^ *vexal +$tmp/prefix/share/jupyter/kernels/vexal\$" <<< "$specs" ||
    fail "jupyter kernelspec list: $specs"
got=$(printf '(x+1)^2\nn:1\n' | timeout 300 jupyter console --kernel vexal --simple-prompt 2>&1)
grep -qF "x^2 + 2x + 1" <<< "$got" || fail "jupyter console --kernel vexal: $got"

# The two packages of one build.
cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/log" 2>&1 || { cat "$tmp/log" >&2; fail "cpack failed"; }
deb="$tmp/out/vexal-jupyter_$(dpkg-deb --field "$tmp"/out/vexal_*.deb Version)_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made $(ls "$tmp/out")"
[ "$(dpkg-deb --field "$deb" Package)" = vexal-jupyter ] || fail "Package: $(dpkg-deb --field "$deb" Package)"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libxeus6 libzmq5 libc6; do
    grep -q "$library (>= " <<< "$depends" || fail "vexal-jupyter's Depends lacks $library: $depends"
done
program_depends=$(dpkg-deb --field "$tmp"/out/vexal_*.deb Depends)
if grep -qE 'xeus|zmq' <<< "$program_depends"; then fail "vexal's Depends: $program_depends"; fi
dpkg-deb --extract "$deb" "$tmp/deb"
files=$(cd "$tmp/deb" && find . -type f | sort | tr '\n' ' ')
[ "$files" = "$spec_files" ] || fail "vexal-jupyter holds: $files"
cmp -s "$tmp/deb/usr/share/jupyter/kernels/vexal/kernel.json" "$tmp/root/usr/share/jupyter/kernels/vexal/kernel.json" ||
    fail "the package's kernel.json is not the installed one"
echo "kernel install: ok, vexal-jupyter Depends: $depends"
