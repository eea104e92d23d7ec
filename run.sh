#!/usr/bin/env bash
# Installs what is missing, builds and starts Orvanto, optionally on a project file.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build -j"$(nproc)" --target Orvanto
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Orvanto è un programma a finestre: non trovo uno schermo (DISPLAY o WAYLAND_DISPLAY non impostati)." >&2
  echo "Avviarlo da una sessione grafica, oppure con xvfb-run ./run.sh." >&2
  exit 1
fi
args=()
if [ $# -gt 0 ]; then
  args+=("$(realpath "$1")")
fi
exec ./build/bin/Orvanto "${args[@]}"
