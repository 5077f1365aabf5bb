# Two entry points: `make run` builds and starts the program on the sample solids,
# `make test` builds with the sanitizers and runs every test. Both install what they need.
.PHONY: run test deps build

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build --target vistrano

run: build
	cd figures && ../build/vistrano

test: deps
	./scripts/test.sh
