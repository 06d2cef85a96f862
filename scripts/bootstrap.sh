#!/usr/bin/env bash
# Installs the Debian packages that building and testing vexal need, when they are missing.
# Usage: scripts/bootstrap.sh [base|bench]
#   base   the compiler, CMake, GoogleTest, libedit, clang with its sanitizer runtime (default)
#   bench  also the peers the benchmarks run against
set -euo pipefail

want=(g++ cmake make pkg-config libgtest-dev libgmock-dev libedit-dev clang libclang-rt-14-dev
      util-linux libc-bin)
if [ "${1:-base}" = bench ]; then
    want+=(libbenchmark-dev libflint-dev pari-gp primesieve hyperfine singular time coreutils)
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
