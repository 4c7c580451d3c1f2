# Front door for the CMake presets. With CI set, the builds treat warnings as errors.

PRESET := $(if $(CI),ci,default)
ASAN_PRESET := $(if $(CI),ci-asan,asan)
JOBS := $(shell nproc)
# Tests, and the test listing that runs at build time, never need a display.
HEADLESS := QT_QPA_PLATFORM=offscreen

.DEFAULT_GOAL := build
.PHONY: deps configure build run test bench package asan-configure asan-build asan-test fuzz

deps:
	@bash scripts/install-deps.sh

configure: deps
	cmake --preset $(PRESET)

build: configure
	$(HEADLESS) cmake --build --preset $(PRESET) -j $(JOBS)

run: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quorvel
	./build/src/quorvel

test: build
	$(HEADLESS) ctest --preset $(PRESET) -j $(JOBS)

# The score: start-up and memory against a bare Qt window under Xvfb, click costs, number
# routines against machine arithmetic; each figure with its target.
bench: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quorvel quorvel_bench \
	  quorvel_bare_window quorvel_map_timer quorvel_device_load quorvel_bridge_bench
	python3 bench/run-bench.py build

# The Debian package of the program, build/quorvel_<version>_<arch>.deb. Only what it installs
# is built; cpack reads the program's library dependencies with dpkg-shlibdeps.
package: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quorvel quorvel_compressed_docs
	cd build && cpack -G DEB

asan-configure: deps
	cmake --preset $(ASAN_PRESET)

asan-build: asan-configure
	$(HEADLESS) cmake --build --preset $(ASAN_PRESET) -j $(JOBS)

asan-test: asan-build
	$(HEADLESS) ctest --preset $(ASAN_PRESET) -j $(JOBS)

# Every libFuzzer target, one after the other, each for FUZZ_SECONDS; `make fuzz-<name>` runs
# one. clang and its runtimes are installed for these targets only. Each corpus grows, and crash
# inputs land, in FUZZ_FOLDER/<name> outside the source tree; the seed folders are only read.
FUZZ_SECONDS ?= 60
FUZZ_FOLDER ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/quorvel-fuzz
# A fuzzer's name here is quorvel_<name>_fuzzer in fuzz/CMakeLists.txt; <name>_SEEDS and
# <name>_OPTIONS are its seed folders and its own libFuzzer options.
FUZZERS := settings_container expression layout_text device_description pasted_value \
  terminal_text float_text memory_dump bus_message
settings_container_SEEDS := tests/data/settings
expression_SEEDS := fuzz/seeds/expression
layout_text_SEEDS := tests/data/layouts
device_description_SEEDS := tests/data/svd
pasted_value_SEEDS := fuzz/seeds/pasted_value
terminal_text_SEEDS := tests/data/layouts
float_text_SEEDS := fuzz/seeds/float_text
memory_dump_SEEDS := fuzz/seeds/memory_dump
bus_message_SEEDS := fuzz/seeds/bus_message
expression_OPTIONS := -dict=fuzz/expression.dict -max_len=4096
device_description_OPTIONS := -max_len=8192
float_text_OPTIONS := -dict=fuzz/float_text.dict -max_len=2048
memory_dump_OPTIONS := -max_len=4096
FUZZ_RUNS := $(addprefix fuzz-,$(FUZZERS))
FUZZ_CHECKS := $(addprefix fuzz-check-,$(FUZZERS))
.PHONY: fuzz-build fuzz-check $(FUZZ_RUNS) $(FUZZ_CHECKS)

fuzz: $(FUZZ_RUNS)

fuzz-build:
	@bash scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target $(patsubst %,quorvel_%_fuzzer,$(FUZZERS))

$(FUZZ_RUNS): fuzz-%: fuzz-build
	mkdir -p $(FUZZ_FOLDER)/$*/corpus $(FUZZ_FOLDER)/$*/crashes
	./build-fuzz/fuzz/quorvel_$*_fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -timeout=10 -artifact_prefix=$(FUZZ_FOLDER)/$*/crashes/ $($*_OPTIONS) \
	  $(FUZZ_FOLDER)/$*/corpus $($*_SEEDS)

# What CI runs: every target built and run once over its seeds, so that a target that no longer
# builds, or fails on its own seeds, fails. Nothing is written.
fuzz-check: $(FUZZ_CHECKS)

$(FUZZ_CHECKS): fuzz-check-%: fuzz-build
	./build-fuzz/fuzz/quorvel_$*_fuzzer -runs=0 -timeout=10 $($*_OPTIONS) $($*_SEEDS)
