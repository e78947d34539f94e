#!/bin/sh
# What `cmake --install` gives a Linux desktop, checked as a software centre would read it:
# the build is installed into a folder of its own and AppStream validates the tree (the
# metainfo file, the menu entry it names, the icons). Without appstreamcli there is nothing to
# check with, and the test says so and is skipped (77).
set -eu
construcao=$1
if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "appstreamcli em falta (pacote appstream): nada a validar"
    exit 77
fi
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
cmake --install "$construcao" --prefix "$pasta/usr" >/dev/null
appstreamcli validate-tree --no-net "$pasta"
