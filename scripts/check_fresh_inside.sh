#!/usr/bin/env bash
# The newcomer's part of the fresh-machine check, run by scripts/check_fresh.sh inside the new
# minimal root, as root, with LANG unset and nothing installed beyond debootstrap's minbase. The
# repository is at /tmp/vexal.bundle. Each step's output goes to /tmp/logs/; one line a step is
# printed, and at the first step that fails, the end of its log. The steps, in order:
#   install git and make           what the README asks for first, and nothing more
#   clone                          the committed HEAD
#   make run                       with statements on standard input: its standard output is
#                                  exactly build/vexal's, and only the run group is installed
#   make package, dpkg -i          the package installs, and the installed vexal runs
#   man vexal                      not there on minbase; with man-db, as the README says
#   make test                      all three stages
#   ctest in C.UTF-8, ja_JP.UTF-8  the plain tests again, in other locales (the second one not
#                                  generated, as on a machine that has only C.utf8)
#   the package target without dpkg-shlibdeps fails, rather than dropping the Depends
#   make clean                     leaves no build folder behind
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
mkdir -p /tmp/logs
passed=0
failed=0
steps_started=$(date +%s)

summary() {
    echo "check-fresh: $(( $(date +%s) - steps_started )) s in the fresh root"
    echo "check-fresh: $passed passed, $failed failed"
}

# step NAME FUNCTION: runs FUNCTION in the repository (once it is cloned), its output in a log.
step() {
    local name=$1 log started status
    log=/tmp/logs/$(printf '%02d' $((passed + 1)))-${name//[^A-Za-z0-9.]/-}.log
    started=$(date +%s)
    # Not under `if`: there bash would ignore set -e inside the function.
    set +e
    (set -e; cd /root/vexal 2>/dev/null || cd /root; "$2") > "$log" 2>&1
    status=$?
    set -e
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        printf 'check-fresh: ok    %-52s %5d s\n' "$name" $(( $(date +%s) - started ))
    else
        failed=$((failed + 1))
        printf 'check-fresh: FAIL  %-52s %5d s\n' "$name" $(( $(date +%s) - started ))
        echo "--- the end of $log:"
        tail -60 "$log"
        summary
        exit 1
    fi
}

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

install_git_and_make() {
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends git make
}

clone() {
    git -c advice.detachedHead=false clone /tmp/vexal.bundle /root/vexal
    git -C /root/vexal log -1 --format='%h %s'
}

# Statements whose output has a message in code page 932 and a full-width operator.
printf '(x+1)^2\nx = y + 1\nn:1\ni:x^2-1\n5Ｃ2\na:\n$ the end\n' | iconv -f UTF-8 -t CP932 > /tmp/statements
make_run() {
    make run < /tmp/statements > /tmp/run.out
    build/vexal < /tmp/statements > /tmp/vexal.out 2> /dev/null
    cmp /tmp/run.out /tmp/vexal.out
    iconv -f CP932 -t UTF-8 /tmp/run.out
    [ "$(head -1 /tmp/run.out)" = "x^2 + 2x + 1" ]
    [ "$(wc -l < /tmp/run.out)" -eq 5 ]
    # Everything built: nothing on standard error but what the program itself writes there.
    make run < /tmp/statements > /dev/null 2> /tmp/run.err
    build/vexal < /tmp/statements > /dev/null 2> /tmp/vexal.err
    cmp /tmp/run.err /tmp/vexal.err
    # Only what the program needs: no GoogleTest, no clang, no unit test built.
    for p in libgtest-dev clang dpkg-dev; do ! installed "$p" || { echo "make run installed $p"; exit 1; }; done
    [ -z "$(find build -name 'unit_*' -type f)" ]
}

make_package_and_install_it() {
    make package
    dpkg -i build/vexal_*.deb
    dpkg-query -W -f='${Package} ${Version}: ${Depends}\n' vexal
    [ "$(command -v vexal)" = /usr/bin/vexal ]
    vexal < /tmp/statements > /tmp/installed.out
    cmp /tmp/run.out /tmp/installed.out
}

# man_page LANG ARGUMENT...: man in that locale, which must print no warning at all.
man_page() {
    LANG=$1 man --warnings=w "${@:2}" > /tmp/man.txt 2> /tmp/man.err || { cat /tmp/man.err; exit 1; }
    [ ! -s /tmp/man.err ] || { cat /tmp/man.err; exit 1; }
    cat /tmp/man.txt
}
manual_page() {
    ! command -v man || { echo "man is there before man-db is installed"; exit 1; }
    apt-get install -y -qq --no-install-recommends man-db
    man_page "" vexal > /tmp/man-c.txt
    grep 'vexal - algebra on multivariate integer polynomials' /tmp/man-c.txt
    grep -F "[Wrong command. ('h:' for help)]" /tmp/man-c.txt
    # The installed file itself: man vexal would show the page that man-db kept, as it was
    # formatted in the C locale just now.
    man_page C.UTF-8 -l /usr/share/man/man1/vexal.1.gz > /tmp/man-utf8.txt
    grep -F "コマンドが違います. ('h:'でヘルプ)" /tmp/man-utf8.txt
}

make_test() { make test; }
plain_tests_in_c_utf8() { cd build && LANG=C.UTF-8 ctest --output-on-failure -j "${JOBS:-$(nproc)}"; }
plain_tests_in_ja_jp_utf8() {
    ! locale -a | grep -qi '^ja_JP' || { echo "ja_JP is generated here"; exit 1; }
    cd build && LANG=ja_JP.UTF-8 ctest --output-on-failure -j "${JOBS:-$(nproc)}"
}

package_without_shlibdeps() {
    apt-get remove -y -qq dpkg-dev
    rm -f build/*.deb
    if cmake --build build --target package > /tmp/package.log 2>&1; then
        echo "the package was made without dpkg-shlibdeps"; exit 1
    fi
    cat /tmp/package.log
    grep -q 'dpkg-shlibdeps is missing' /tmp/package.log
    [ -z "$(find build -maxdepth 1 -name '*.deb')" ]
}

make_clean() {
    make clean
    [ -z "$(git status --porcelain --ignored)" ]
}

step "install git and make" install_git_and_make
step "clone the repository" clone
step "make run < statements > out" make_run
step "make package; dpkg -i; the installed vexal" make_package_and_install_it
step "man vexal, after installing man-db" manual_page
step "make test" make_test
step "the plain tests with LANG=C.UTF-8" plain_tests_in_c_utf8
step "the plain tests with LANG=ja_JP.UTF-8 (not generated)" plain_tests_in_ja_jp_utf8
step "the package target fails without dpkg-shlibdeps" package_without_shlibdeps
step "make clean" make_clean
summary
