# make run: build and open Kormelauf.  make test: build and run every test.
# Both install what is missing first (scripts/install-deps).
BUILD ?= build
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
	@if [ -x $(BUILD)/window/kormelauf ]; then $(BUILD)/window/kormelauf; \
	else echo "kormelauf: the window is not built yet; make test runs the simulation tests"; exit 1; fi

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$$(nproc)

screenshot: build
	@scripts/screenshot $(BUILD)/window/kormelauf screenshot.png

clean:
	rm -rf $(BUILD) build-asan
