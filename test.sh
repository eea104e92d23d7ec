#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   ./test.sh             Debug build in build/
#   ./test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize/
# The compiler is the usual CXX (CXX=clang++ ./test.sh); each compiler gets its own build folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

cartella=build
opzioni=(-DCMAKE_BUILD_TYPE=Debug)
if [ "${1:-}" = "--sanitize" ]; then
  cartella=build-sanitize
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  opzioni+=("-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_EXE_LINKER_FLAGS=$flags" "-DCMAKE_SHARED_LINKER_FLAGS=$flags")
  # Leaks are not looked for: Qt and fontconfig keep caches alive until exit.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [ $# -gt 0 ]; then
  echo "Uso: ./test.sh [--sanitize]" >&2
  exit 2
fi
if [ -n "${CXX:-}" ]; then
  cartella+="-$(basename "$CXX")"
fi
if command -v ccache >/dev/null; then
  opzioni+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths inside the tree are hashed relative to it, and the build folder's own path is left out of the debug
  # information's hash: a fresh clone elsewhere reuses what the work tree's build compiled.
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi

cmake -S . -B "$cartella" "${opzioni[@]}" >/dev/null
cmake --build "$cartella" -j"$(nproc)"
cd "$cartella"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
