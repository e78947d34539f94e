#!/usr/bin/env bash
# Command two: install what is missing, build, run every test through CTest,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer, then a short fuzz run.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
kaxo_install_packages

export QT_QPA_PLATFORM=offscreen
export CTEST_OUTPUT_ON_FAILURE=1

echo "== build and test =="
kaxo_build build -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$KAXO_ROOT/build" -j"$KAXO_JOBS"

echo "== build and test under ASan and UBSan =="
kaxo_build build-asan -DCMAKE_BUILD_TYPE=Debug -DKAXO_SANITIZE=ON -DKAXO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$KAXO_ROOT/build-asan" -j"$KAXO_JOBS" -LE slow

echo "== short fuzz runs =="
kaxo_build_fuzz
ctest --test-dir "$KAXO_ROOT/build-fuzz" -L fuzz
