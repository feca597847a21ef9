# Set-up, build, run and test. `make run` and `make test` install what is missing first.
BUILD    ?= build
JOBS     ?= $(shell nproc)
TYPE     ?= RelWithDebInfo
SANITIZE ?= OFF
BENCH    ?=
# A test program may take this long; the sanitizers make the largest several times slower.
TIMEOUT  := $(if $(filter ON,$(SANITIZE)),3600,900)

PACKAGES := build-essential cmake ninja-build ccache mold pkg-config \
            qt6-base-dev libgl-dev libboost-regex-dev libjpeg62-turbo-dev \
            libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev \
            fonts-liberation2 fonts-dejavu-core libwmf-bin chromium graphviz

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test bench clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(TYPE) -DVELTRA_SANITIZE=$(SANITIZE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@exec $(BUILD)/bin/vl_mavo

# The test programs and what they run; the benchmarks are left to `make bench`.
test: configure
	cmake --build $(BUILD) -j $(JOBS) --target test_programs
	cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout $(TIMEOUT)

# Every benchmark (or the one named by BENCH) in rounds, then the table of goals and figures.
bench: build
	$(BUILD)/bin/bench_table --goals bench/goals.txt --programs $(BUILD)/bench/benchmarks.txt \
	  --work $(BUILD)/bench-work $(if $(BENCH),--only $(BENCH))

clean:
	rm -rf $(BUILD)
