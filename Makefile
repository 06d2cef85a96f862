# The everyday commands (the README says more):
#   make run          builds vexal (Release) and starts it; standard output is the program's alone
#   make test         builds everything and runs every test: the one command for all of it
#   make package      the Debian packages, build/vexal_<version>_<arch>.deb and, for the notebook
#                     kernel, build/vexal-jupyter_<version>_<arch>.deb
#   make install      installs vexal and its manual page under PREFIX (/usr/local: needs root),
#                     and the notebook kernel vexal-kernel with its Jupyter kernelspec
#   make check-fresh  make test, make run and the package on a new minimal Debian 12 (needs root)
#   make check-loaded make test on two cores kept busy by eight loops: a test that fails there
#                     bounds time, not work (slow by design, never part of CI)
# Each first installs the Debian packages it needs: one group of scripts/bootstrap.sh each.
# make test runs, in this order: the plain build's tests, the same tests on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (gcc), the engine's tests and the transcripts on
# four threads with ThreadSanitizer (clang), and the fuzz target (clang, libFuzzer)
# for FUZZ_SECONDS on the seed corpus made from the transcript tests, then the page (test-web). The
# plain and the sanitized builds stop at a compiler warning.
MAKEFLAGS  += --no-print-directory
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
COVERAGE_BUILD ?= build-fuzz-coverage
BENCH_BUILD ?= build-bench
export BENCH_BUILD
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local

.PHONY: run program test test-plain test-sanitize test-tsan test-fuzz fuzz fuzz-corpus fuzz-coverage build-plain \
        build-sanitize build-tsan \
        build-fuzz web test-web bench-web bench bench-engine install package check-fresh check-loaded clean

# The program alone. A new build folder is configured without the tests, which need GoogleTest;
# one that exists keeps its settings. Only the program's own output goes to standard output, and
# when nothing is to be done nothing else is printed: apt's output goes to BOOTSTRAP_LOG, CMake's
# and the compiler's to $(BUILD)/build.log, each shown whole when its step fails.
# PACKAGES is the bootstrap group (make package sets its own, which includes run).
PACKAGES = run
BOOTSTRAP_LOG ?= $(BUILD)/bootstrap.log
export BOOTSTRAP_LOG
program:
	@scripts/bootstrap.sh $(PACKAGES)
	@scripts/build_program.sh $(BUILD) $(JOBS)

run: program
	@$(BUILD)/vexal

build-plain:
	@scripts/bootstrap.sh test
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVEXAL_TESTS=ON -DVEXAL_WERROR=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test-plain: build-plain
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

build-sanitize:
	@scripts/bootstrap.sh test
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXAL_SANITIZE=ON \
	    -DVEXAL_WERROR=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)

test-sanitize: build-sanitize
	@cd $(SAN_BUILD) && ctest --output-on-failure -j $(JOBS)

# ThreadSanitizer (clang): the engine's unit tests, and the transcripts and terminal scripts on
# four threads with every product that can be shared shared, however small; and the notebook
# kernel's tests (kernel/tsan.supp leaves out the stacks inside Debian's uninstrumented xeus and
# ZeroMQ).
TSAN_TARGETS = vexal unit_poly golden_runner pty_check vexal-kernel kernel_cell_inputs_made
build-tsan:
	@scripts/bootstrap.sh test
	@CC=clang CXX=clang++ cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXAL_TSAN=ON \
	    -DVEXAL_WERROR=ON >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TARGETS)

test-tsan: build-tsan
	@cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) \
	    -R '^(unit_poly(_.*)?|golden_.*|regress_.*|pty_.*|kernel_.*)$$'

build-fuzz:
	@scripts/bootstrap.sh test
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVEXAL_FUZZ=ON -DVEXAL_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# The fuzz target's seeds: the inputs of every transcript case (made at every build) and the
# corpus kept in the repository (tests/fuzz/corpus: inputs written by hand, and what fuzzing at
# length found, minimised and named by their SHA-1).
FUZZ_SEEDS = $(CURDIR)/$(FUZZ_BUILD)/seed-corpus $(CURDIR)/tests/fuzz/corpus
FUZZ_FLAGS = -max_len=4096 -timeout=120 -report_slow_units=120 -rss_limit_mb=2048 -dict=$(CURDIR)/tests/fuzz/vexal.dict

# A short, fixed run on a fresh copy of the seeds; any finding fails it (its input is left in
# $(FUZZ_BUILD)/findings/). Its seeds are the transcripts' inputs and the corpus's inputs written
# by hand, not the thousands that fuzzing at length found (make fuzz replays those).
TEST_FUZZ_SEEDS = $(CURDIR)/$(FUZZ_BUILD)/seed-corpus $(CURDIR)/$(FUZZ_BUILD)/seeds-by-hand
test-fuzz: build-fuzz
	@rm -rf $(FUZZ_BUILD)/corpus-run $(FUZZ_BUILD)/seeds-by-hand
	@mkdir -p $(FUZZ_BUILD)/corpus-run $(FUZZ_BUILD)/seeds-by-hand $(FUZZ_BUILD)/findings
	@$(FUZZ_FOUND) ! -regex '.*/[0-9a-f]{40}' -exec cp {} $(FUZZ_BUILD)/seeds-by-hand/ \;
	@$(FUZZ_BUILD)/tests/fuzz/fuzz_statements -max_total_time=$(FUZZ_SECONDS) $(FUZZ_FLAGS) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/ $(FUZZ_BUILD)/corpus-run \
	    $(TEST_FUZZ_SEEDS) </dev/null 2>$(FUZZ_BUILD)/fuzz.log \
	    || { tail -60 $(FUZZ_BUILD)/fuzz.log; exit 1; }
	@grep -E '^(stat::number_of_executed_units|Done)' $(FUZZ_BUILD)/fuzz.log || true

# Fuzzing at length: FUZZ_JOBS processes for FUZZ_SECONDS of wall time (FUZZ_JOBS * FUZZ_SECONDS
# CPU seconds), on $(FUZZ_BUILD)/corpus, which is kept between runs. A finding does not stop the
# run: its input goes to $(FUZZ_BUILD)/findings/ and fuzzing goes on; at the end each finding is
# replayed and its report kept beside it (FILE.txt). The log is $(FUZZ_BUILD)/fuzz-run.log;
# nothing is written outside $(FUZZ_BUILD).
FUZZ_JOBS ?= 4
fuzz: build-fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	@echo "make fuzz: $(FUZZ_JOBS) processes for $(FUZZ_SECONDS) s; the log is $(FUZZ_BUILD)/fuzz-run.log"
	@cd $(FUZZ_BUILD) && tests/fuzz/fuzz_statements -fork=$(FUZZ_JOBS) -ignore_crashes=1 \
	    -ignore_timeouts=1 -ignore_ooms=1 -max_total_time=$(FUZZ_SECONDS) $(FUZZ_FLAGS) \
	    -artifact_prefix=findings/ corpus $(FUZZ_SEEDS) >fuzz-run.log 2>&1 \
	    || { tail -30 fuzz-run.log; exit 1; }
	@tail -3 $(FUZZ_BUILD)/fuzz-run.log
	@tests/fuzz/findings.sh $(FUZZ_BUILD)/tests/fuzz/fuzz_statements $(FUZZ_BUILD)/findings | sed 's|^|make fuzz: |'

# The corpus in the repository made anew from itself and $(FUZZ_BUILD)/corpus: the inputs written
# by hand (named after what they reach) are kept, and beside them the fewest inputs found by
# fuzzing (named by their SHA-1) that reach every feature beyond what those and the transcripts'
# inputs reach.
FUZZ_FOUND = find tests/fuzz/corpus -type f -regextype posix-extended
fuzz-corpus: build-fuzz
	@rm -rf $(FUZZ_BUILD)/corpus-merged $(FUZZ_BUILD)/corpus-found
	@mkdir -p $(FUZZ_BUILD)/corpus-merged $(FUZZ_BUILD)/corpus-found $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings
	@cp $(FUZZ_BUILD)/seed-corpus/* $(FUZZ_BUILD)/corpus-merged/
	@$(FUZZ_FOUND) ! -regex '.*/[0-9a-f]{40}' -exec cp {} $(FUZZ_BUILD)/corpus-merged/ \;
	@$(FUZZ_FOUND) -regex '.*/[0-9a-f]{40}' -exec cp {} $(FUZZ_BUILD)/corpus-found/ \;
	@$(FUZZ_BUILD)/tests/fuzz/fuzz_statements -merge=1 $(FUZZ_FLAGS) -artifact_prefix=$(FUZZ_BUILD)/findings/ \
	    $(FUZZ_BUILD)/corpus-merged \
	    $(FUZZ_BUILD)/corpus-found $(FUZZ_BUILD)/corpus 2>$(FUZZ_BUILD)/merge.log \
	    || { tail -30 $(FUZZ_BUILD)/merge.log; exit 1; }
	@for f in $(FUZZ_BUILD)/seed-corpus/*; do rm -f $(FUZZ_BUILD)/corpus-merged/$${f##*/}; done
	@rm -rf tests/fuzz/corpus && mv $(FUZZ_BUILD)/corpus-merged tests/fuzz/corpus
	@echo "tests/fuzz/corpus: $$(ls tests/fuzz/corpus | wc -l) inputs"

# The lines of the program that the seeds never reach: a build with clang's source-based
# coverage replays them, and llvm-cov lists the unreached lines of every file.
fuzz-coverage:
	@scripts/bootstrap.sh test
	@CC=clang CXX=clang++ cmake -S . -B $(COVERAGE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVEXAL_FUZZ=ON -DVEXAL_FUZZ_COVERAGE=ON -DVEXAL_TESTS=OFF >/dev/null
	@cmake --build $(COVERAGE_BUILD) -j $(JOBS)
	@tests/fuzz/coverage.sh $(COVERAGE_BUILD) $(COVERAGE_BUILD)/seed-corpus tests/fuzz/corpus

# The page: vexal in WebAssembly (emscripten) as a static site in $(WEB_BUILD)/site/; serve that
# folder with any static server (python3 -m http.server -d build-web/site) and open it.
WEB_BUILD ?= build-web
web:
	@scripts/bootstrap.sh web
	@cmake -S web -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DVEXAL_WEB_JOBS=$(JOBS) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)

# The transcripts against the WebAssembly program under Node, and the page in headless Chromium
# (its screenshots are left in $(WEB_BUILD)/artifacts/).
test-web: web
	@cd $(WEB_BUILD) && ctest --output-on-failure -j $(JOBS)

# The page's speed: load, answers, and f*(f+1) beside the native program. Never part of make test.
bench-web: web program
	-@node web/bench/bench_web.js --site $(WEB_BUILD)/site --native $(BUILD)/vexal

# In this order, also under make -j.
test:
	@$(MAKE) test-plain
	@$(MAKE) test-sanitize
	@$(MAKE) test-tsan
	@$(MAKE) test-fuzz
	@$(MAKE) test-web

# make bench: vexal against its peers (FLINT, PARI/GP, Singular, primesieve, GNU factor), one
# table; BENCH_QUICK=1 runs one tiny workload only. Never part of make test, never fails.
bench:
	-@scripts/bootstrap.sh bench
	-@bench/compare/run.sh $(if $(BENCH_QUICK),quick,full)

# make bench-sweep: vexal beside FLINT over a grid of shapes (variables, dense and sparse, degrees,
# unused names, thread counts); the worst cells in one report. SWEEP_QUICK=1: two tiny cells.
# Never part of make test, never fails.
.PHONY: bench-sweep
bench-sweep:
	-@scripts/bootstrap.sh bench
	-@python3 bench/sweep/sweep.py

# The engine alone, in process, beside FLINT's nmod_mpoly (Google Benchmark); never part of make test.
bench-engine:
	-@scripts/bootstrap.sh bench
	-@cmake -S . -B build-bench-engine -DCMAKE_BUILD_TYPE=Release -DVEXAL_TESTS=OFF -DVEXAL_BENCH_ENGINE=ON >/dev/null \
	    && cmake --build build-bench-engine -j $(JOBS) --target bench_engine \
	    && build-bench-engine/bench/engine/bench_engine --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The program, its manual page and its copyright file under PREFIX; a PREFIX that is not yours
# (the default /usr/local) needs root.
# The notebook kernel needs Debian's xeus (the bootstrap group jupyter); the build folder is
# configured again so that it finds it.
install: PACKAGES = run jupyter
install: program
	@cmake -S . -B $(BUILD) >/dev/null
	@p='$(PREFIX)'; while [ ! -e "$$p" ]; do p=$$(dirname "$$p"); done; [ -w "$$p" ] || { \
	    echo "make install: $(PREFIX) is not writable: run it as root, or choose another prefix," \
	         "as in make install PREFIX=\$$HOME/.local" >&2; exit 1; }
	@cmake --build $(BUILD) -j $(JOBS) >&2
	@cmake --install $(BUILD) --prefix '$(PREFIX)'

package: PACKAGES = package jupyter
package: program
	@cmake -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target package

# A new minimal Debian 12 root, made from this machine's apt sources, in which a newcomer's
# commands run from a clone of the committed HEAD (scripts/check_fresh.sh says what it runs).
check-fresh:
	@scripts/bootstrap.sh check
	@scripts/check_fresh.sh

# make test pinned to cores 0 and 1 beside eight busy loops on the same cores.
check-loaded:
	@scripts/bootstrap.sh test
	@scripts/check_loaded.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(COVERAGE_BUILD) $(WEB_BUILD) $(BENCH_BUILD) \
	    build-bench-engine
