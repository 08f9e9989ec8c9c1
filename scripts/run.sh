#!/usr/bin/env bash
# Builds +Zelk and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target zelk -j "$(nproc)"
# The program reads its icon and logo from the working directory.
cd resources
exec ../build/default/src/zelk
