# Front door for building, running and testing Tamlo.  CMake + Ninja do the work.
BUILD   ?= build
JOBS    ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all build run test bench fuzz asan tsan clean

all: build

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The console against the simulated queue manager QM1, configuration kept in the build tree.
run: build
	mkdir -p $(BUILD)/run
	TAMLOCFG=$(CURDIR)/$(BUILD)/run MQSIM_HOME=$(CURDIR)/$(BUILD)/run/qmgrs \
	MQM_DLL_PATH=$(CURDIR)/$(BUILD)/mqsim MQIC_DLL_PATH=$(CURDIR)/$(BUILD)/mqsim \
	$(BUILD)/tamlo -m QM1

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

# The benchmarks in a Release build of their own (the tests are not built there).
# The run ends non-zero when a benchmark misses a goal it reports.
bench:
	$(MAKE) build-bench/build.ninja BUILD=build-bench CMAKE_FLAGS="-DCMAKE_BUILD_TYPE=Release"
	cmake --build build-bench -j $(JOBS) --target benchmarks
	python3 bench/run.py build-bench

# libFuzzer targets under AddressSanitizer; FUZZ_SECONDS per target (default 60),
# FUZZ_TARGETS to run only some (e.g. FUZZ_TARGETS="config options").
fuzz:
	$(MAKE) build BUILD=build-fuzz CMAKE_FLAGS="-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DTAMLO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo"
	python3 fuzz/run.py build-fuzz "$(FUZZ_SECONDS)" $(FUZZ_TARGETS)

asan:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DTAMLO_SANITIZE=address"

tsan:
	$(MAKE) test BUILD=build-tsan CMAKE_FLAGS="-DTAMLO_SANITIZE=thread"

clean:
	rm -rf build build-bench build-fuzz build-asan build-tsan
