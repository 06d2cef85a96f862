# The two everyday commands:  make run   builds vexal (Release) and starts it
#                             make test  builds everything and runs every test
# Both first install the Debian packages they need (scripts/bootstrap.sh).
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
BUILD     ?= build
SAN_BUILD ?= build-sanitize

.PHONY: run test test-plain test-sanitize build bootstrap bench install package clean

bootstrap:
	@scripts/bootstrap.sh base

build: bootstrap
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@$(BUILD)/vexal

test-plain: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test: test-plain

# make bench: vexal against its peers (FLINT, PARI/GP, Singular, primesieve, GNU factor), one
# table; BENCH_QUICK=1 runs one tiny workload only. Never part of make test, never fails.
bench:
	-@scripts/bootstrap.sh bench
	-@bench/compare/run.sh $(if $(BENCH_QUICK),quick,full)

install: build
	cmake --install $(BUILD)

package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
