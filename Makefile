# A thin front for tools/install-deps.sh and CMakePresets.json.

JOBS ?= $(shell nproc)
PROFILE ?=
BIN := build/release/bin
SOURCES = $(shell find src tests bench docs -name '*.h' -o -name '*.cpp')

.PHONY: build run server test bench format format-check lint deps lint-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	tools/run.sh $(BIN) "$(PROFILE)"

server: build
	$(BIN)/tessaro-server

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench: build
	cmake --build --preset release -j $(JOBS) --target benchmarks
	set -e; for program in $(BIN)/*_bench; do $$program; done

format: lint-deps
	@clang-format-19 -i $(SOURCES)

format-check: lint-deps
	@clang-format-19 --dry-run --Werror $(SOURCES)

lint: format-check
	cmake --preset lint
	run-clang-tidy-19 -quiet -p build/lint -j $(JOBS) '$(CURDIR)/src/'

deps:
	@tools/install-deps.sh

lint-deps:
	@tools/install-deps.sh --lint
