# Set-up, build and test in one step each. On a fresh Debian 12 machine `make run` and
# `make test` install whatever is missing first (through sudo when not root).

BUILD_DIR  ?= build
TEST_DIR   ?= build-test
# Clang build with AddressSanitizer, LeakSanitizer and UBSan, and the fuzz targets.
SAN_DIR    ?= build-sanitize
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

# Seconds each fuzz target runs: in `make test`, and in `make fuzz`.
FUZZ_TEST_SECONDS ?= 25
FUZZ_SECONDS      ?= 300
# The random-user soak: seeds for the plain build and for the sanitizer build, actions per seed.
SOAK_SEEDS        ?= 1-4
SAN_SOAK_SEEDS    ?= 5-8
SOAK_ACTIONS      ?= 3000

SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan-suppressions.txt \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

PACKAGES := build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools \
            libgl-dev fontconfig fonts-urw-base35 fonts-liberation2 clang-format \
            dpkg-dev desktop-file-utils appstream xvfb xauth x11-utils \
            clang libclang-rt-14-dev llvm clang-tidy cppcheck
# What `make bench` alone needs beyond that: the X client library for Python, and callgrind.
BENCH_PACKAGES := xvfb python3-xlib valgrind

.PHONY: all deps build run test test-plain test-sanitize sanitize-build analyze fuzz bench \
        screenshots package package-check format clean

all: build

deps:
	@tools/install-deps $(PACKAGES)

build: deps
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/program/pellacor

# Three stages: the suite built with warnings as errors; the suite again under the sanitizers,
# with every fuzz target for FUZZ_TEST_SECONDS; clang-tidy and cppcheck over the sources.
test: test-plain test-sanitize analyze

test-plain: deps
	@test -f $(TEST_DIR)/CMakeCache.txt || cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) \
	    -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DPELLACOR_WARNINGS_AS_ERRORS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen PELLACOR_SOAK_SEEDS=$(SOAK_SEEDS) \
	    PELLACOR_SOAK_ACTIONS=$(SOAK_ACTIONS) ctest --output-on-failure -j $(JOBS)

sanitize-build: deps
	@test -f $(SAN_DIR)/CMakeCache.txt || CC=clang CXX=clang++ cmake -S . -B $(SAN_DIR) \
	    $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DPELLACOR_WARNINGS_AS_ERRORS=ON \
	    -DPELLACOR_SANITIZE=ON -DPELLACOR_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
	cmake --build $(SAN_DIR) -j $(JOBS)

test-sanitize: sanitize-build
	cd $(SAN_DIR) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) \
	    PELLACOR_SOAK_SEEDS=$(SAN_SOAK_SEEDS) PELLACOR_SOAK_ACTIONS=$(SOAK_ACTIONS) \
	    PELLACOR_FUZZ_SECONDS=$(FUZZ_TEST_SECONDS) ctest --output-on-failure -j $(JOBS)

analyze: sanitize-build
	tools/static-analysis $(SAN_DIR) $(JOBS)

# Every fuzz target for FUZZ_SECONDS seconds.
fuzz: sanitize-build
	cd $(SAN_DIR) && PELLACOR_FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -L fuzz --output-on-failure \
	    -j $(JOBS)

# Figures only: start-up against a bare Qt window, handler latency and memory (bench/).
bench: build
	@tools/install-deps $(BENCH_PACKAGES)
	/usr/bin/python3 bench/run_bench.py --build $(BUILD_DIR)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/tools/pellacor_screenshots $(BUILD_DIR)/screenshots
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 $(BUILD_DIR)/tools/pellacor_screenshots \
	    $(BUILD_DIR)/screenshots/scale-2

# A Debian package of the program: $(BUILD_DIR)/pellacor_<version>_<arch>.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# Installs the package on this machine, checks it and starts it, then removes it again.
package-check: package
	tools/check-package --install $(BUILD_DIR)/pellacor_*.deb

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(SAN_DIR)
