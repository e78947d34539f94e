#!/usr/bin/env bash
# Command one: install what is missing, build, start the game.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
kaxo_install_packages
kaxo_build build -DCMAKE_BUILD_TYPE=Release
if [ -x "$KAXO_ROOT/build/app/kaxo" ]; then
    exec "$KAXO_ROOT/build/app/kaxo"
fi
echo "Compilado em build/; a janela do jogo ainda não existe."
