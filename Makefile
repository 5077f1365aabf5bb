# Entry points: `make run` builds and starts the program on the sample solids,
# `make check` builds with the sanitizers and runs the native tests with the format and
# clang-tidy checks, `make test` runs every test (the fuzzers and the browser tests too),
# `make web` builds the web page into build-web/. Each installs what it needs.
# `make install` (PREFIX, DESTDIR), `make uninstall` and `make deb` install the program
# like any desktop program, or build its Debian package.
.PHONY: run check test web deps web-deps build install-build install uninstall deb

PREFIX ?= /usr/local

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

# A Release build of the program alone, for the prefix it is installed under.
install-build: deps
	cmake -S . -B build-install -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_INSTALL_PREFIX="$(PREFIX)" -DVISTRANO_TESTS=OFF -DVISTRANO_BENCHMARKS=OFF
	cmake --build build-install

install: install-build
	DESTDIR="$(DESTDIR)" cmake --install build-install

# Removes what the last make install wrote (build-install/install_manifest.txt).
uninstall:
	DESTDIR="$(DESTDIR)" cmake --build build-install --target uninstall

deb: deps
	./scripts/build-deb.sh
