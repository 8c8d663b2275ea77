# The two commands a newcomer needs:
#   make run   set up, configure, build and start the game
#   make test  set up, configure, build and run every test
# Under CI (QIPAN_CI=1) the build uses sanitizers and treats warnings as errors.

BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

ifdef QIPAN_CI
CMAKE_ARGS += -DQIPAN_SANITIZE=ON -DQIPAN_WERROR=ON
endif

.PHONY: all setup configure build run test bench clean format install package

all: build

setup:
	@./scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@./$(BUILD)/bin/qipan $(ARGS)

# Leak checks (sanitized builds) skip the caches system libraries keep for the
# whole process; the variable reaches every test and the programs it starts.
test: build
	@LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp:print_suppressions=0 ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Installs under PREFIX (default /usr/local; the program finds its assets and
# engines there).
PREFIX ?= /usr/local
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, written into build/.
package: build
	@cd $(BUILD) && cpack -G DEB

clean:
	@rm -rf $(BUILD)

# Applies .clang-format to every C and C++ source of the project.
format:
	@git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' '*.c' '*.hpp' | xargs -r -P $(JOBS) -n 16 clang-format -i
