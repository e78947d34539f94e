#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build Kaxo, then configures and builds it.
# Sourced by play.sh and test.sh; safe to run again (it only installs what is missing).
set -euo pipefail

KAXO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KAXO_JOBS=${KAXO_JOBS:-2}

kaxo_packages=(
    build-essential cmake clang libclang-rt-14-dev
    qt6-base-dev qt6-base-private-dev qt6-qpa-plugins libgl-dev libfontconfig-dev
    libbenchmark-dev fonts-noto-core fonts-open-sans appstream xvfb valgrind
)

kaxo_install_packages() {
    local missing=()
    for p in "${kaxo_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "A instalar: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# kaxo_build DIR [cmake options...]
kaxo_build() {
    local dir=$1
    shift
    cmake -S "$KAXO_ROOT" -B "$KAXO_ROOT/$dir" "$@" >/dev/null
    cmake --build "$KAXO_ROOT/$dir" -j"$KAXO_JOBS"
}

# kaxo_build_fuzz: the libFuzzer targets alone, in build-fuzz (they are optimised whatever
# the build type; nothing else there is needed to run them).
kaxo_build_fuzz() {
    cmake -S "$KAXO_ROOT" -B "$KAXO_ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=clang++ -DKAXO_FUZZ=ON -DKAXO_GUI=OFF -DKAXO_BENCH=OFF >/dev/null
    cmake --build "$KAXO_ROOT/build-fuzz" -j"$KAXO_JOBS" \
        --target fuzz_niveis fuzz_solucoes fuzz_recordes fuzz_colagem
}
