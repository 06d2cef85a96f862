#!/usr/bin/env bash
# Installs the Debian packages that building and testing vexal need, when they are missing.
# Usage: scripts/bootstrap.sh [base|bench|web]
#   base   the compiler, CMake, GoogleTest, libedit, clang with its sanitizer runtime (default)
#   bench  also the peers the benchmarks run against
#   web    the page: emscripten, Node, headless Chromium, a static server (python3) and a
#          Japanese font for the page's screenshots
set -euo pipefail

want=(g++ cmake make pkg-config libgtest-dev libgmock-dev libedit-dev clang libclang-rt-14-dev
      util-linux libc-bin)
if [ "${1:-base}" = bench ]; then
    want+=(libbenchmark-dev libflint-dev pari-gp primesieve hyperfine singular time coreutils)
fi
if [ "${1:-base}" = web ]; then
    want+=(g++ cmake make emscripten chromium python3 fonts-ipafont-gothic)
    # Node may come from elsewhere than Debian (it then brings its own npm): any node will do.
    command -v node >/dev/null 2>&1 || want+=(nodejs)
fi

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}" >&2
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
