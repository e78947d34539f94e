#!/usr/bin/env bash
# Fuzzes the three text readers (level text, solution text, records file) for a while each.
# Usage: scripts/fuzz.sh [seconds per reader, default 60]
# The corpus grows in build-fuzz/fuzz/corpus-*; a finding is saved as build-fuzz/fuzz/crash-*.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
kaxo_install_packages

segundos=${1:-60}
kaxo_build build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DKAXO_FUZZ=ON -DKAXO_GUI=OFF -DKAXO_BENCH=OFF

cd "$KAXO_ROOT/build-fuzz/fuzz"
falhas=0
for leitor in niveis solucoes recordes; do
    echo "== fuzz_$leitor: $segundos s =="
    if ! ./fuzz_$leitor -max_total_time="$segundos" -max_len=1048576 -rss_limit_mb=2048 \
        -timeout=10 -print_final_stats=1 corpus-$leitor 2>"fuzz_$leitor.log"; then
        falhas=1
        echo "fuzz_$leitor found a failure (see build-fuzz/fuzz/fuzz_$leitor.log):"
        grep -E "ERROR|property broken|Test unit written" "fuzz_$leitor.log" || true
    fi
    grep -E "^stat::(number_of_executed_units|peak_rss_mb)|^(#[0-9]+.*DONE)" "fuzz_$leitor.log" || true
done
exit $falhas
