# Front door for the CMake presets. With CI set, the builds treat warnings as errors.

PRESET := $(if $(CI),ci,default)
ASAN_PRESET := $(if $(CI),ci-asan,asan)
JOBS := $(shell nproc)
# Tests, and the test listing that runs at build time, never need a display.
HEADLESS := QT_QPA_PLATFORM=offscreen

.DEFAULT_GOAL := build
.PHONY: deps configure build run test bench asan-configure asan-build asan-test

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

bench: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target quorvel_bench
	./build/bench/quorvel_bench

asan-configure: deps
	cmake --preset $(ASAN_PRESET)

asan-build: asan-configure
	$(HEADLESS) cmake --build --preset $(ASAN_PRESET) -j $(JOBS)

asan-test: asan-build
	$(HEADLESS) ctest --preset $(ASAN_PRESET) -j $(JOBS)
