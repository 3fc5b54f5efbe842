# The commands that people type. CMakePresets.json and scripts/ do the work.

MACHINE ?= build/machine
PLATFORM_LANG ?= en-US
DEBUG ?= 0
FUZZ_SECONDS ?= 300

.PHONY: image run test lint format bench fuzz clean
.NOTPARALLEL:

image: packages-image build-release build-debug

# With a shell in between, Ctrl+C would bring the prompt back before the script has tidied up.
run: packages-script
	@exec scripts/machine.py --machine "$(MACHINE)" --language "$(PLATFORM_LANG)" --debug "$(DEBUG)"

test: packages-test image build-host lint
	ctest --test-dir build/host --parallel $$(nproc) --output-on-failure --no-tests=error

lint: packages-test build/debug/build.ninja build/host/build.ninja
	scripts/lint.sh

format: packages-test
	scripts/lint.sh --format

bench: packages-test build/bench/build.ninja
	cmake --build build/bench --target tamsel-bench
	@build/bench/tests/tamsel-bench

fuzz: packages-test build/fuzz/build.ninja
	cmake --build build/fuzz --target tamsel-fuzz
	tests/fuzz/run.py build/fuzz $(FUZZ_SECONDS)

# The machine stays: it may hold somebody's keys.
clean:
	rm -rf $(addprefix build/,release debug host bench fuzz openssl)

packages-%:
	@scripts/install-packages.sh $*

build-%: build/%/build.ninja
	cmake --build build/$*

.PRECIOUS: build/%/build.ninja
build/%/build.ninja: CMakePresets.json
	cmake --preset $*
