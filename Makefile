# `make` builds every program into build/, `make run` starts the game, `make test` runs the tests.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests -name '*.cpp' -o -name '*.h')

.PHONY: all run samples test sheets screenshots sanitize soak playthrough bench fuzz fuzzers format check-format configure packages clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tavora
	$(BUILD)/tavora

# The service SDK's samples; `make samples SCENE=ApiTourScene` opens another first scene.
samples: configure
	cmake --build $(BUILD) -j $(JOBS) --target tavora-samples
	$(BUILD)/tavora-samples $(SCENE)

test: all
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error $(CTEST_FLAGS)

sheets: all
	$(BUILD)/tavora-sheets $(BUILD)/sheets

screenshots: all
	mkdir -p $(BUILD)/shots docs/screenshots
	TAVORA_SHOTS=$(BUILD)/shots $(BUILD)/tavora-tests --gtest_filter='*Tour*/EN'
	cp $(foreach name,board restaurant shop missions,$(BUILD)/shots/$(name).png) docs/screenshots

# The bot plays ten times slower under the sanitizers, so there it stops after level 12.
sanitize:
	TAVORA_BOT_LEVEL=$${TAVORA_BOT_LEVEL:-12} $(MAKE) test BUILD=build-sanitize CMAKE_FLAGS="$(CMAKE_FLAGS) -DTAVORA_SANITIZE=address,undefined"

# A million random steps under the sanitizers, from five saves, in one process a core. TAVORA_STEPS, SOAK_JOBS and
# TAVORA_SEED change the run.
soak:
	$(MAKE) configure BUILD=build-sanitize CMAKE_FLAGS="$(CMAKE_FLAGS) -DTAVORA_SANITIZE=address,undefined"
	cmake --build build-sanitize -j $(JOBS) --target tavora-tests
	tools/soak build-sanitize/tavora-tests build-sanitize/soak

# The fuzzers, one per reader of outside bytes, built with clang in build-fuzz. Each runs FUZZ_SECONDS from the seeds
# in tests/fuzz/corpus; what it learns stays in build-fuzz/corpus, and an input that breaks a reader goes to
# build-fuzz/findings. FUZZ_SEED=0 draws a new seed each run.
FUZZ_BUILD = build-fuzz
FUZZ_SECONDS ?= 10
FUZZ_SEED ?= 1
FUZZERS ?= save prefs ads_data remote_config sdk_replies data_folder
FUZZ_SYMBOLIZER ?= /usr/lib/llvm-16/bin/llvm-symbolizer

fuzz: fuzzers
	@for name in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name $(FUZZ_BUILD)/findings && \
	  ASAN_SYMBOLIZER_PATH=$(FUZZ_SYMBOLIZER) $(FUZZ_BUILD)/$${name}_fuzzer -seed=$(FUZZ_SEED) \
	    -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$name- \
	    $(FUZZ_BUILD)/corpus/$$name tests/fuzz/corpus/$$name || exit 1; \
	done

fuzzers: packages
	@if [ ! -f $(FUZZ_BUILD)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 -DTAVORA_FUZZ=ON $(CMAKE_FLAGS); fi
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers

playthrough: play-Playthrough

# Speed and memory, side by side with a bare SDL loop, in the real window; under Xvfb when there is no display.
bench: all
	@if [ -n "$$DISPLAY" ]; then SDL_AUDIODRIVER=dummy $(BUILD)/tavora-bench; \
	else SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" $(BUILD)/tavora-bench; fi

# Runs one suite outside ctest, which would cut it off and hide what it prints.
play-%: all
	$(BUILD)/tavora-tests --gtest_filter='*$*.*'

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

configure: packages
	@if [ ! -f $(BUILD)/build.ninja ] || [ -n "$(CMAKE_FLAGS)" ]; then cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS); fi

packages:
	@tools/install-packages

clean:
	rm -rf build build-*
