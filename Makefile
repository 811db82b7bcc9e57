# Shortcuts for CMake. Another compiler or other options want a folder of their own:
#   make test BUILD=build/asan OPTIONS="-DCMAKE_CXX_COMPILER=clang++ -DQUENDLE_SANITIZE=ON"
BUILD ?= build
OPTIONS ?=
JOBS ?= $(shell getconf _NPROCESSORS_ONLN)
FUZZ_SECONDS ?= 60
SOURCES = $(shell find src tests bench -name '*.cpp' -o -name '*.h')

# $(call build,TARGET,MORE OPTIONS)
build = cmake -S . -B $(BUILD) $(OPTIONS) $(2) && cmake --build $(BUILD) --target $(1) --parallel $(JOBS)

MAKEFLAGS += --no-print-directory
.NOTPARALLEL:
.PHONY: all example test bench fuzz format check-format clean

all:
	$(call build,quendle)

example: all
	$(BUILD)/quendle -p examples/office.pos -n examples/office.neg \
	  -g examples/office -l examples/office -e examples/office \
	  -t 2 -N -k $(BUILD)/office.kernel -c $(BUILD)/office.labels
	@echo "The kernel matrix is in $(BUILD)/office.kernel and the class labels are in $(BUILD)/office.labels."

test:
	$(call build,quendle_tests,-DQUENDLE_TESTS=ON)
	cd $(BUILD) && ctest --output-on-failure --no-tests=error --parallel $(JOBS)

bench:
	$(call build,quendle_bench)
	$(BUILD)/bench/quendle_bench

fuzz: override BUILD := $(BUILD)/fuzz
fuzz:
	$(call build,quendle_fuzz,-DCMAKE_CXX_COMPILER=clang++ -DQUENDLE_SANITIZE=ON -DQUENDLE_FUZZ=ON)
	mkdir -p $(BUILD)/corpus
	$(BUILD)/tests/quendle_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=600 -timeout=60 -close_fd_mask=3 \
	  -artifact_prefix="$(abspath $(BUILD))/" "$(abspath $(BUILD)/corpus)" "$(abspath tests/fuzz/seeds)"

format:
	@clang-format -i $(SOURCES)

check-format:
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf $(BUILD)
