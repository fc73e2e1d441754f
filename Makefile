# Set-up, build and test in one step each. On a fresh Debian 12 machine `make run` and
# `make test` install whatever is missing first (through sudo when not root).

BUILD_DIR  ?= build
TEST_DIR   ?= build-test
JOBS       ?= $(shell nproc)
CMAKE_GEN  := $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

PACKAGES := build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools \
            libgl-dev fontconfig fonts-urw-base35 fonts-liberation2 clang-format \
            dpkg-dev desktop-file-utils appstream xvfb xauth x11-utils
# What `make bench` alone needs beyond that: the X client library for Python, and callgrind.
BENCH_PACKAGES := xvfb python3-xlib valgrind

.PHONY: all deps build run test bench screenshots package package-check format clean

all: build

deps:
	@tools/install-deps $(PACKAGES)

build: deps
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) $(CMAKE_GEN) \
	    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/program/pellacor

test: deps
	@test -f $(TEST_DIR)/CMakeCache.txt || cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) \
	    -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DPELLACOR_WARNINGS_AS_ERRORS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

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
	rm -rf $(BUILD_DIR) $(TEST_DIR)
