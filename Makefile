# Entry points: `make run` builds and starts the program on the sample solids,
# `make check` builds with the sanitizers and runs the native tests with the format and
# clang-tidy checks, `make test` runs every test (the fuzzers and the browser tests too),
# `make web` builds the web page into build-web/. Each installs what it needs.
.PHONY: run check test web deps web-deps build

deps:
	./scripts/install-deps.sh

web-deps:
	./scripts/install-deps.sh web

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build --target vistrano

run: build
	cd figures && ../build/vistrano

web: web-deps
	./scripts/build-web.sh

check: deps
	./scripts/check.sh

test: web-deps
	./scripts/test.sh
