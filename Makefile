# Set-up, build and test in one step each. On a fresh Debian 12 machine `make run` and
# `make test` install whatever is missing first (through sudo when not root): `make run` only
# what building and running the program need, `make test` the test tools as well.

BUILD_DIR  ?= build
TEST_DIR   ?= build-test
# Clang build with AddressSanitizer, LeakSanitizer and UBSan, and the fuzz targets.
SAN_DIR    ?= build-sanitize
JOBS       ?= $(shell nproc)
# Deferred (`=`): looked at only when a recipe configures a new build folder, that is after
# deps has installed Ninja, so that the first build folder gets the same generator as later ones.
CMAKE_GEN   = $(shell command -v ninja >/dev/null 2>&1 && echo -G Ninja)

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

# Building and running the program (dpkg-dev gives dpkg-buildflags, for the hardening flags;
# Qt Charts' CMake files need Qt OpenGL's, which qt6-charts-dev does not pull in; Boost.Math,
# header-only, the quantiles of Student's t; Qt Gui's look for the XKB headers at every
# configure and say "Could NOT find XKB" without them).
PACKAGES := build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools \
            qt6-charts-dev libqt6opengl6-dev libgl-dev libxkbcommon-dev libboost-math-dev \
            fontconfig fonts-urw-base35 fonts-liberation2 fonts-wqy-microhei dpkg-dev
# The Linguist tools: lupdate and lrelease, which build the catalogues of the interface languages;
# and Qt's own catalogues, for the toolkit's texts (the file dialog) in the same languages.
PACKAGES += qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
# Packing it: CPack's Debian generator needs `file`.
PACKAGE_PACKAGES := $(PACKAGES) file
# Everything `make test` uses besides: the desktop-file and AppStream validators, X servers and
# a window manager to drive the windows on, Clang with its sanitizer runtimes, the static
# analysers, and hardening-check (devscripts).
TEST_PACKAGES := $(PACKAGE_PACKAGES) desktop-file-utils appstream xvfb xauth x11-utils openbox \
                 xdotool clang libclang-rt-14-dev llvm clang-tidy clang-format cppcheck devscripts
# What `make bench` alone needs beyond the program: the X client library for Python, callgrind.
BENCH_PACKAGES := xvfb python3-xlib valgrind

# $(call configure,DIR,OPTIONS): configures DIR, with the generator chosen now when it is new.
# A folder configured before gets the options again, so that changed defaults reach it.
configure = if test -f $(1)/CMakeCache.txt; then cmake -S . -B $(1) $(2) >/dev/null; \
            else cmake -S . -B $(1) $(CMAKE_GEN) $(2); fi

.PHONY: all deps test-deps configure-shipped build program run test test-plain test-sanitize sanitize-build analyze \
        test-shipped fuzz bench screenshots package package-check fresh-check dist translations \
        format format-check clean

all: build

deps:
	@tools/install-deps $(PACKAGES)

test-deps:
	@tools/install-deps $(TEST_PACKAGES)

# The program as shipped: optimised, with Debian's hardening flags; `build` makes everything
# of it (the benchmark and the screenshot renderer too), `program` only what running needs.
configure-shipped: deps
	@$(call configure,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	    -DPELLACOR_HARDENING=ON)

build: configure-shipped
	cmake --build $(BUILD_DIR) -j $(JOBS)

program: configure-shipped
	cmake --build $(BUILD_DIR) -j $(JOBS) --target pellacor

run: program
	$(BUILD_DIR)/program/pellacor

# The sources as `make format` leaves them, then four stages: the suite built with warnings as
# errors; the suite again under the sanitizers, with every fuzz target for FUZZ_TEST_SECONDS;
# clang-tidy and cppcheck over the sources; the program as shipped, packed and checked with
# hardening-check.
test: format-check test-plain test-sanitize analyze test-shipped

test-plain: test-deps
	@$(call configure,$(TEST_DIR),-DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON \
	    -DPELLACOR_WARNINGS_AS_ERRORS=ON)
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen PELLACOR_SOAK_SEEDS=$(SOAK_SEEDS) \
	    PELLACOR_SOAK_ACTIONS=$(SOAK_ACTIONS) ctest --output-on-failure -j $(JOBS)

sanitize-build: test-deps
	@export CC=clang CXX=clang++; $(call configure,$(SAN_DIR),-DCMAKE_BUILD_TYPE=Debug \
	    -DBUILD_TESTING=ON -DPELLACOR_WARNINGS_AS_ERRORS=ON -DPELLACOR_SANITIZE=ON \
	    -DPELLACOR_FUZZ=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
	cmake --build $(SAN_DIR) -j $(JOBS)

test-sanitize: sanitize-build
	cd $(SAN_DIR) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) \
	    PELLACOR_SOAK_SEEDS=$(SAN_SOAK_SEEDS) PELLACOR_SOAK_ACTIONS=$(SOAK_ACTIONS) \
	    PELLACOR_FUZZ_SECONDS=$(FUZZ_TEST_SECONDS) ctest --output-on-failure -j $(JOBS)

analyze: sanitize-build
	tools/static-analysis $(SAN_DIR) $(JOBS)

test-shipped: test-deps build
	tools/check-package --hardened --build $(BUILD_DIR)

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
	@tools/install-deps $(PACKAGE_PACKAGES)
	cd $(BUILD_DIR) && cpack -G DEB

# Installs the package on this machine, checks it and starts it, then removes it again.
package-check: test-deps package
	tools/check-package --hardened --install $(BUILD_DIR)/pellacor_*.deb

# By hand, not in CI (it needs root and the network, and takes long): a minimal Debian 12
# system made with debootstrap in FRESH_DIR, the project cloned into it from this repository
# with only what the README asks for first, then `make test` and `make run` in it, timed.
FRESH_DIR ?= /var/tmp/pellacor-fresh-check
fresh-check:
	@tools/install-deps debootstrap
	tools/fresh-check "$(FRESH_DIR)" $(JOBS)

# A release archive of the last commit, pellacor-VERSION/ inside: what `make test` and `make run`
# need, without git or a clone.
VERSION := $(shell grep -m 1 -o 'Pellacor VERSION [0-9.]*' CMakeLists.txt | cut -d ' ' -f 3)
dist:
	@mkdir -p $(BUILD_DIR)
	git archive --prefix=pellacor-$(VERSION)/ -o $(BUILD_DIR)/pellacor-$(VERSION).tar.gz HEAD
	@echo "$(BUILD_DIR)/pellacor-$(VERSION).tar.gz"

# Brings the catalogues in translations/ up to date with the texts of the sources (lupdate).
translations: deps
	@$(call configure,$(BUILD_DIR),-DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
	    -DPELLACOR_HARDENING=ON)
	cmake --build $(BUILD_DIR) --target update_translations

# The project's own sources: those of the folders in tools/source-folders, the one list that
# formatting and static analysis share.
SOURCES = $(shell find $$(cat tools/source-folders) -name '*.cpp' -o -name '*.h')

format:
	@tools/install-deps clang-format
	clang-format -i $(SOURCES)

# Fails on any source that `make format` would change; the first step of `make test`.
format-check:
	@tools/install-deps clang-format
	@clang-format --dry-run -Werror $(SOURCES)
	@echo "format-check: $(words $(SOURCES)) files, each as make format leaves it"

clean:
	rm -rf $(BUILD_DIR) $(TEST_DIR) $(SAN_DIR)
