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
	  quorvel_bare_window quorvel_map_timer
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

# The settings reader, the layout text reader and the device description reader under
# libFuzzer, FUZZ_SECONDS each. clang and its runtimes are installed for this target only.
# Each target's corpus grows, and crash inputs land, in its own folder under FUZZ_FOLDER
# outside the source tree; the files under tests/data seed them and are only read.
FUZZ_SECONDS ?= 60
FUZZ_FOLDER ?= $(or $(XDG_CACHE_HOME),$(HOME)/.cache)/quorvel-fuzz
FUZZERS := quorvel_settings_container_fuzzer:tests/data/settings \
  quorvel_layout_text_fuzzer:tests/data/layouts \
  quorvel_device_description_fuzzer:tests/data/svd

fuzz:
	@bash scripts/install-deps.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target $(foreach f,$(FUZZERS),$(firstword $(subst :, ,$(f))))
	set -e; for entry in $(FUZZERS); do \
	  fuzzer=$${entry%%:*}; seeds=$${entry#*:}; \
	  mkdir -p $(FUZZ_FOLDER)/$$fuzzer/corpus $(FUZZ_FOLDER)/$$fuzzer/crashes; \
	  ./build-fuzz/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_FOLDER)/$$fuzzer/crashes/ $(FUZZ_FOLDER)/$$fuzzer/corpus $$seeds; \
	done
