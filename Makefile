# The two commands of the README: `make run` and `make test`.
BUILD     ?= build
JOBS      ?= $(shell nproc)
CMAKE_ARGS ?=

PREFIX    ?= /usr/local
DESTDIR   ?=

.PHONY: deps configure build run test bench fuzz install package clean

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

# `make install PREFIX=/opt/quorvel DESTDIR=/tmp/stage` installs the programs,
# the desktop entry, the metainfo, the icons and the man pages.
install: build
	@DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, checked with lintian: $(BUILD)/package/quorvel_*.deb.
package: deps
	@JOBS=$(JOBS) scripts/build-package.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-*
