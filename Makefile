# The two quick-start commands: `make run` plays the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
# Extra configure options, e.g. CMAKE_ARGS=-DPOMELIX_REQUIRE_TESTDATA=ON (used when a build folder is made).
CMAKE_ARGS ?=

.PHONY: run test build deps test-deps asan clean levels-report web web-serve web-test

deps:
	@tools/install-deps.sh run

test-deps:
	@tools/install-deps.sh test

# Configured at every command, so a folder that an earlier, failed command left half made is made whole again.
CONFIGURE = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)
# `make run` leaves the tests out (no test library needed) unless a working folder already has them.
TESTS_BUILT = $(shell [ -f $(BUILD)/build.ninja ] && grep -qs '^POMELIX_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt && echo 1)
GAME_TARGETS = pomelix pomelix-sim pomelix-autoplay pomelix-monkey

build: deps
	$(CONFIGURE) $(if $(TESTS_BUILT),,-DPOMELIX_TESTS=OFF)
	cmake --build $(BUILD) -j $(JOBS) --target $(GAME_TARGETS)

run: build
	@tools/run-game.sh $(BUILD)/pomelix $(ARGS)

test: test-deps
	$(CONFIGURE) -DPOMELIX_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --output-junit ctest-results.xml
	@tools/test-skips.sh $(BUILD)/ctest-results.xml

# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer.
asan: test-deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPOMELIX_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS) --output-junit ctest-results.xml
	@tools/test-skips.sh build-asan/ctest-results.xml

# Both automated players over every level: content/levels-report.md and its plot.
levels-report: build
	@BUILD=$(BUILD) tools/levels/levels-report.sh

# The game as a web page in build-web/ (emscripten; its libraries are built once into ~/.cache/pomelix-web).
web:
	@JOBS=$(JOBS) tools/web/build.sh

web-serve: web
	@tools/web/serve.sh

# The page played by touch in headless Chromium.
web-test:
	@JOBS=$(JOBS) tools/web/test.sh

clean:
	rm -rf $(BUILD) build-asan build-web
