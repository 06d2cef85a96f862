#!/usr/bin/env bash
# Installs the Debian packages of one or more groups, when they are missing.
# Usage: scripts/bootstrap.sh GROUP...
#
#   run      building and running the program: the compiler, CMake, libedit   (make run)
#   package  the Debian package: CPack's `file` and dpkg-shlibdeps, with run  (make package)
#   test     everything make test needs: run, package and web, GoogleTest, clang with its
#            sanitizer run-times (ThreadSanitizer's too, in libclang-rt-14-dev) and libFuzzer's
#            and its coverage tools (llvm-cov, llvm-profdata), man-db and groff for the manual
#            page; taskset (util-linux) for the thread count test (make test, make fuzz-coverage)
#   web      the page: emscripten, Node, headless Chromium, a static server (python3), a
#            Japanese font, and the console's font with fontTools to cut it, with run (make web)
#   jupyter  the notebook kernel: Debian's xeus and what its headers need, with run
#                                                          (make install, make package)
#   check    the fresh-machine check: debootstrap                              (make check-fresh)
#   bench    the peers of the benchmarks, with run                             (make bench)
#
# A group is a list of packages and of other groups (written @name). To add one, add a line to
# group_members; everything else follows. Prints nothing on standard output: what it does goes
# to standard error, so that `make run > file` keeps the program's output alone. Nothing at all
# when every package is there; else one line, and apt's output goes to BOOTSTRAP_LOG
# (the checkout's build/bootstrap.log unless set), which is shown whole when the installation fails. Without
# root and without sudo it says what is missing and the command to run as root, and fails.
set -euo pipefail

group_members() {
    case "$1" in
        run)     echo g++ cmake make libedit-dev ;;
        package) echo @run file dpkg-dev ;;
        test)    echo @run @package @web libgtest-dev libgmock-dev clang libclang-rt-14-dev llvm-14 \
                      man-db groff-base bsdextrautils util-linux libc-bin \
                      @jupyter python3-jupyter-client jupyter-client python3-nbconvert \
                      python3-nbformat jupyter-console ;;
        web)     echo @run emscripten chromium python3 fonts-ipafont-gothic fonts-noto-cjk python3-fonttools \
                      python3-brotli
                 # Node may come from elsewhere than Debian (it then brings its own npm): any
                 # node will do.
                 command -v node >/dev/null 2>&1 || echo nodejs ;;
        jupyter) echo @run xeus-dev libzmq3-dev cppzmq-dev nlohmann-json3-dev xtl-dev uuid-dev ;;
        check)   echo debootstrap ;;
        bench)   echo @run libbenchmark-dev libflint-dev pari-gp primesieve hyperfine singular \
                      time coreutils ;;
        *)       return 1 ;;
    esac
}

[ $# -gt 0 ] || { echo "usage: $0 GROUP... (run, package, test, web, jupyter, check, bench)" >&2; exit 2; }

declare -A seen=()
want=()
add_group() {
    local member members
    [ -z "${seen[$1]+set}" ] || return 0
    seen[$1]=1
    members=$(group_members "$1") || { echo "bootstrap: no group named '$1'" >&2; exit 2; }
    for member in $members; do
        case "$member" in
            @*) add_group "${member#@}" ;;
            *)  want+=("$member") ;;
        esac
    done
}
for group in "$@"; do add_group "$group"; done

missing=()
for p in "${want[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Only the packages themselves: their recommendations would hide a package that a group forgets.
command="apt-get install --no-install-recommends ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "bootstrap: missing Debian packages: ${missing[*]}" >&2
        echo "bootstrap: installing them needs root, and sudo is not installed; as root, run:" >&2
        echo "    $command" >&2
        exit 1
    }
    sudo=(sudo)
fi
log=${BOOTSTRAP_LOG:-$(cd "$(dirname "$0")/.." && pwd)/build/bootstrap.log}
mkdir -p "$(dirname "$log")"
: > "$log"
echo "bootstrap: installing ${missing[*]} (log: $log)" >&2
if ! { "${sudo[@]}" apt-get update -qq && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >> "$log" 2>&1 </dev/null; then
    echo "bootstrap: installing failed; the log, $log:" >&2
    cat "$log" >&2
    echo "bootstrap: the command was: ${sudo[*]}${sudo:+ }$command" >&2
    exit 1
fi
