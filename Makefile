# Thin wrapper over the CMake presets; see README.md.
PRESET ?= default
BUILD := build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build play play-cz test test-asan bench package clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game and its media: the first picture comes before the tests are built.
play: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target quorlan media
	./$(BUILD)/quorlan $(ARGS)

play-cz: configure
	@cmake --build --preset $(PRESET) -j $(JOBS) --target quorlcz media
	./$(BUILD)/quorlcz $(ARGS)

test: build
	@ctest --preset $(PRESET)

test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan BUILD=build-asan

bench: build
	@scripts/run-bench $(BUILD)

package: build
	@cd $(BUILD) && cpack

clean:
	rm -rf build build-asan

# Further targets (other platforms, fuzzing, packaging checks) live in mk/, one file each.
-include mk/*.mk
