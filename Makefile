# make run: build and open Kormelauf.  make test: build and run every test.
# Both install what is missing first (scripts/install-deps).
BUILD ?= build
MAKEFLAGS += --no-print-directory
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench screenshot clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD) -j$$(nproc)

run: build
	@$(BUILD)/window/kormelauf

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

screenshot: build
	@scripts/screenshot $(BUILD)/window/kormelauf screenshot.png

clean:
	rm -rf $(BUILD) build-asan
