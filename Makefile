# The everyday commands (the README says more):
#   make run          builds vexal (Release) and starts it; standard output is the program's alone
#   make test         builds everything and runs every test: the one command for all of it
#   make package      the Debian package, build/vexal_<version>_<arch>.deb
#   make install      installs vexal and its manual page under PREFIX (/usr/local: needs root)
#   make check-fresh  make test, make run and the package on a new minimal Debian 12 (needs root)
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
BENCH_BUILD ?= build-bench
export BENCH_BUILD
FUZZ_SECONDS ?= 60
PREFIX     ?= /usr/local

.PHONY: run program test test-plain test-sanitize test-tsan test-fuzz fuzz build-plain build-sanitize build-tsan \
        build-fuzz web test-web bench-web bench bench-engine install package check-fresh clean

# The program alone. A new build folder is configured without the tests, which need GoogleTest;
# one that exists keeps its settings. Only the program's own output goes to standard output.
# PACKAGES is the bootstrap group (make package sets its own, which includes run).
PACKAGES = run
program:
	@scripts/bootstrap.sh $(PACKAGES)
	@[ -f $(BUILD)/CMakeCache.txt ] || \
	    cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DVEXAL_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target vexal >&2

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
# four threads with every product that can be shared shared, however small.
TSAN_TARGETS = vexal unit_poly golden_runner pty_check
build-tsan:
	@scripts/bootstrap.sh test
	@CC=clang CXX=clang++ cmake -S . -B $(TSAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXAL_TSAN=ON \
	    -DVEXAL_WERROR=ON >/dev/null
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TARGETS)

test-tsan: build-tsan
	@cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j $(JOBS) \
	    -R '^(unit_poly|golden_.*|regress_.*|pty_.*)$$'

build-fuzz:
	@scripts/bootstrap.sh test
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DVEXAL_FUZZ=ON -DVEXAL_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# A short, fixed run on a fresh copy of the seed corpus; any finding fails it (its input is
# left in $(FUZZ_BUILD)/findings/).
test-fuzz: build-fuzz
	@rm -rf $(FUZZ_BUILD)/corpus-run && mkdir -p $(FUZZ_BUILD)/corpus-run $(FUZZ_BUILD)/findings
	@$(FUZZ_BUILD)/tests/fuzz/fuzz_statements -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 -dict=tests/fuzz/vexal.dict \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/ $(FUZZ_BUILD)/corpus-run $(FUZZ_BUILD)/seed-corpus \
	    </dev/null 2>$(FUZZ_BUILD)/fuzz.log \
	    || { tail -60 $(FUZZ_BUILD)/fuzz.log; exit 1; }
	@grep -E '^(stat::number_of_executed_units|Done)' $(FUZZ_BUILD)/fuzz.log || true

# Fuzzing at length: FUZZ_JOBS processes for FUZZ_SECONDS each, on a corpus that is kept.
FUZZ_JOBS ?= 4
fuzz: build-fuzz
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/findings $(FUZZ_BUILD)/slow
	@VEXAL_FUZZ_SLOW_DIR=$(FUZZ_BUILD)/slow $(FUZZ_BUILD)/tests/fuzz/fuzz_statements \
	    -jobs=$(FUZZ_JOBS) -workers=$(FUZZ_JOBS) -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	    -timeout=30 -rss_limit_mb=2048 -dict=tests/fuzz/vexal.dict \
	    -artifact_prefix=$(FUZZ_BUILD)/findings/ $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seed-corpus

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

# The engine alone, in process, beside FLINT's nmod_mpoly (Google Benchmark); never part of make test.
bench-engine:
	-@scripts/bootstrap.sh bench
	-@cmake -S . -B build-bench-engine -DCMAKE_BUILD_TYPE=Release -DVEXAL_TESTS=OFF -DVEXAL_BENCH_ENGINE=ON >/dev/null \
	    && cmake --build build-bench-engine -j $(JOBS) --target bench_engine \
	    && build-bench-engine/bench/engine/bench_engine --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The program, its manual page and its copyright file under PREFIX; a PREFIX that is not yours
# (the default /usr/local) needs root.
install: program
	@p='$(PREFIX)'; while [ ! -e "$$p" ]; do p=$$(dirname "$$p"); done; [ -w "$$p" ] || { \
	    echo "make install: $(PREFIX) is not writable: run it as root, or choose another prefix," \
	         "as in make install PREFIX=\$$HOME/.local" >&2; exit 1; }
	@cmake --build $(BUILD) -j $(JOBS) >&2
	@cmake --install $(BUILD) --prefix '$(PREFIX)'

package: PACKAGES = package
package: program
	@cmake --build $(BUILD) -j $(JOBS) --target package

# A new minimal Debian 12 root, made from this machine's apt sources, in which a newcomer's
# commands run from a clone of the committed HEAD (scripts/check_fresh.sh says what it runs).
check-fresh:
	@scripts/bootstrap.sh check
	@scripts/check_fresh.sh

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD) $(BENCH_BUILD) build-bench-engine
