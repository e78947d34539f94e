#!/usr/bin/env bash
# Fuzzes the text readers (level text, solution text, records file, pasted text), one after the
# other, each for a time or a number of executions, whichever ends first.
# Usage: scripts/fuzz.sh [seconds per reader, default 60] [executions per reader, default no limit]
#                        [readers, default: niveis solucoes recordes colagem]
# The corpus grows in build-fuzz/fuzz/corpus-*; a finding is saved as build-fuzz/fuzz/crash-*.
# Prints, per reader, the executions, the executions per second of the clock and of the
# processor (the figure that does not depend on what else the machine runs), and the
# coverage reached.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
kaxo_install_packages

segundos=${1:-60}
execucoes=${2:--1}
leitores=("${@:3}")
[ ${#leitores[@]} -gt 0 ] || leitores=(niveis solucoes recordes colagem)
kaxo_build_fuzz

cd "$KAXO_ROOT/build-fuzz/fuzz"
falhas=0
for leitor in "${leitores[@]}"; do
    max_bytes=$(cat "fuzz_$leitor.max_len") # each reader's bound on one input, set in fuzz/CMakeLists.txt
    echo "== fuzz_$leitor: $segundos s, $execucoes executions at most, inputs of $max_bytes bytes at most =="
    TIMEFORMAT='%U %S %R'
    estado=0
    { time ./fuzz_$leitor -max_total_time="$segundos" -runs="$execucoes" -max_len="$max_bytes" \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 corpus-$leitor \
        2>"fuzz_$leitor.log"; } 2>"fuzz_$leitor.tempo" || estado=$?
    if [ "$estado" -ne 0 ]; then
        falhas=1
        echo "fuzz_$leitor found a failure (see build-fuzz/fuzz/fuzz_$leitor.log):"
        grep -E "ERROR|property broken|Test unit written" "fuzz_$leitor.log" || true
    fi
    grep -E "^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)" "fuzz_$leitor.log" || true
    grep -E "^#[0-9]+" "fuzz_$leitor.log" | tail -1 || true
    execucoes_feitas=$(sed -n 's/^stat::number_of_executed_units: *//p' "fuzz_$leitor.log")
    read -r utilizador sistema relogio <"fuzz_$leitor.tempo"
    awk -v n="${execucoes_feitas:-0}" -v u="$utilizador" -v s="$sistema" -v r="$relogio" \
        'BEGIN { printf "clock: %.1f s; processor: %.1f s, %.0f executions per processor second\n", r, u + s, (u + s > 0 ? n / (u + s) : 0) }'
    # The machine's load (a processor second stretches when the other core is busy too).
    echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
done
exit $falhas
