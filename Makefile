# The two commands of the README: `make run` and `make test`.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: deps configure build run test bench fuzz clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DQUORVEL_WERROR=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-editor.sh $(BUILD)

test: build
	@scripts/run-tests.sh $(BUILD)

bench: deps
	@scripts/run-bench.sh

fuzz: deps
	@scripts/run-fuzz.sh long

clean:
	rm -rf $(BUILD) build-*
