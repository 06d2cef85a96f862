#!/usr/bin/env bash
# Builds the program alone, quietly: configures BUILD when it is new (Release, without the tests,
# which need GoogleTest; a folder that exists keeps its settings) and builds the vexal target,
# with CMake's and the compiler's output in BUILD/build.log. Nothing is printed when everything
# is built already; one line a step when something is done, and the whole log when a step fails.
# Everything goes to standard error, so that `make run > file` keeps the program's output alone.
# Usage: scripts/build_program.sh BUILD JOBS
set -uo pipefail
build=$1
jobs=$2
log=$build/build.log
mkdir -p "$build"
: > "$log"

failed() {
    echo "build: $1 failed; the log, $log:" >&2
    cat "$log" >&2
    exit 1
}

if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "build: configuring $build (log: $log)" >&2
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVEXAL_TESTS=OFF >> "$log" 2>&1 ||
        failed "configuring $build"
fi
# The line is printed when the first file is compiled or linked: an up-to-date build prints none.
cmake --build "$build" -j "$jobs" --target vexal 2>&1 | {
    announced=0
    while IFS= read -r line; do
        printf '%s\n' "$line" >> "$log"
        if [ "$announced" -eq 0 ] && [[ $line == *"Building "* || $line == *"Linking "* ]]; then
            echo "build: compiling vexal (log: $log)" >&2
            announced=1
        fi
    done
}
[ "${PIPESTATUS[0]}" -eq 0 ] || failed "building vexal"
