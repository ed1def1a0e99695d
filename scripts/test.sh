#!/usr/bin/env bash
# Builds the client, its tools and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs every test with leak detection on.
# The tests draw offscreen, but for those that show a real window, on a
# private X server (Xvfb) that this script starts; where it cannot start,
# those tests are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
bash scripts/check-layers.sh

# ccache serves objects compiled before, also from another checkout of the
# project (paths are taken relative to it).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=time_macros,include_file_mtime,include_file_ctime

# Line tables (-g1) are all the sanitizers' reports need for their stacks,
# inlined calls included; full debug information adds about a third to the
# time a cold build takes. The tests themselves are compiled without optimisation
# (see tests/CMakeLists.txt).
build=${TORVELLE_BUILD_DIR:-build/asan}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTORVELLE_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build"

source scripts/x-server.sh
source scripts/pulse-null.sh
trap 'stop_x_server; stop_null_sink' EXIT
if start_x_server 1280x1024; then
  echo "test: Xvfb on $DISPLAY for the real-window tests"
  # Started here, it must serve them: a real-window test that cannot reach
  # it fails instead of skipping.
  export TORVELLE_X_SERVER_STARTED=1
else
  echo "test: no private X server: the real-window tests use DISPLAY=${DISPLAY:-(none)} or are skipped"
fi
if start_null_sink; then
  echo "test: a PulseAudio null output for the sound tests"
else
  echo "test: no audio output: the sound tests run without a device"
  unset PULSE_SERVER
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
# Known leaks of the libraries underneath, each explained in the file.
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
# Each test that computes takes one of the processors, the "cpus" resource;
# the end-to-end tests, which mostly wait on the game's timers, take none
# of them but one of the places for waiting tests ("waits": four more than
# the processors, at least six), and run beside them.
cores=$(nproc)
waits=$((cores + 4 > 6 ? cores + 4 : 6))
printf '{"version":{"major":1,"minor":0},"local":[{"cpus":[{"id":"0","slots":%d}],"waits":[{"id":"0","slots":%d}]}]}\n' \
  "$cores" "$waits" > cpu-resources.json
ctest --output-on-failure -j "$((cores + waits))" --resource-spec-file cpu-resources.json --timeout 600
