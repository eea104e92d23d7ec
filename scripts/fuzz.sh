#!/bin/bash
# Fuzzing of the readers and of what they feed, outside the tests and the CI:
#
#   scripts/fuzz.sh [MINUTI] [BERSAGLIO...]
#
# MINUTI 0 only builds the harnesses (and the dictionary), running none: libFuzzer would take
# 0 as no limit at all.
# Builds with Clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, in
# build-fuzz/, every harness the build defines (the targets named orvanto_fuzz_* and
# quadrel_fuzz_*, or only those named), then runs each for MINUTI minutes (default 5) on
# the shipped examples and the test data as seeds. A crash, a sanitizer report, a time-out
# (FUZZ_TIMEOUT seconds for one input, default 120) or an allocation above 2 GB is a
# finding: libFuzzer leaves its input in build-fuzz/reperti/<bersaglio>/ (crash-*,
# timeout-*, oom-*, slow-unit-*), and each becomes a test case of the reader or the
# composer it hit. The corpus grows in build-fuzz/corpus/<bersaglio>/ from run to run.
# The print library's document targets also find work: a page that gives its output more
# than a page may draw aborts with "==LAVORO==" (a crash-* input). Its targets get a
# dictionary of the command kinds and keys (build-fuzz/comandi.dict), made by
# quadrel_fuzz_dizionario from the library's own tables and the test templates. The
# default time-out (120 s) leaves room to a page drawn at its whole budget under the
# sanitizers: 200000 vertices take about 45 s there, 20000 label copies of a text 70 s;
# an input slower than a quarter of it is kept as slow-unit-*.
# FUZZ_JOBS sets the build's parallel jobs (default 3).
set -euo pipefail

radice=$(cd "$(dirname "$0")/.." && pwd)
build="$radice/build-fuzz"
minuti=${1:-5}
shift || true
timeout_input=${FUZZ_TIMEOUT:-120}
lavori=${FUZZ_JOBS:-3}

case "$minuti" in
  '' | *[!0-9]*) echo "uso: $0 [MINUTI] [BERSAGLIO...]" >&2; exit 2 ;;
esac
command -v clang++ >/dev/null || { echo "serve clang++ (apt-get install clang)" >&2; exit 1; }

cmake -S "$radice" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer" \
  -DORVANTO_FUZZ=ON -DQUADREL_FUZZ=ON >/dev/null

# The harnesses the build defines.
if [ $# -gt 0 ]; then
  bersagli=("$@")
else
  mapfile -t bersagli < <(cmake --build "$build" --target help |
    sed -n 's/^\.\.\. \(\(orvanto\|quadrel\)_fuzz_[A-Za-z0-9_]*\).*/\1/p' | grep -v -e '_autogen$' -e '_dizionario$' |
    sort -u)
fi
[ ${#bersagli[@]} -gt 0 ] || { echo "nessun bersaglio di fuzzing" >&2; exit 1; }
cmake --build "$build" -j"$lavori" --target "${bersagli[@]}"

# The dictionary of command strings for the print library's targets.
dizionario="$build/comandi.dict"
if printf '%s\n' "${bersagli[@]}" | grep -q '^quadrel_fuzz_'; then
  cmake --build "$build" -j"$lavori" --target quadrel_fuzz_dizionario
  mapfile -t modelli < <(find "$radice/printlib" -path '*/tests/data/*' -type f \( -iname '*.qtz' -o -iname '*.qsz' \))
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 "$build/bin/quadrel_fuzz_dizionario" "${modelli[@]}" >"$dizionario"
  echo "== dizionario: $(wc -l <"$dizionario") voci"
fi

if [ "$minuti" -eq 0 ]; then
  echo "== costruiti, non eseguiti (MINUTI 0): ${bersagli[*]}"
  exit 0
fi

# A test-data file written as text: "N: hex bytes" gives the start of record N of 128
# bytes, the rest of the record zeros; lines starting with # are comments.
da_hex() { # file, records at least
  python3 - "$1" "$2" <<'PY'
import sys
righe = [r.split('#')[0].strip() for r in open(sys.argv[1], encoding='utf-8')]
record = {}
for r in righe:
    if ':' in r:
        n, byte = r.split(':', 1)
        record[int(n)] = bytes.fromhex(byte)
tot = max([int(sys.argv[2])] + list(record))
dati = bytearray(128 * tot)
for n, b in record.items():
    dati[128 * (n - 1):128 * (n - 1) + len(b)] = b
sys.stdout.buffer.write(bytes(dati))
PY
}

# Seeds of a harness: the shipped files and the test data of what it reads.
semi() { # target, folder
  local t=$1 dir=$2 f
  mkdir -p "$dir"
  case "$t" in
    orvanto_fuzz_progetto)
      find "$radice/examples" "$radice"/*/tests/data -iname '*.orx' -exec cp {} "$dir/" \;
      for f in "$radice"/core/tests/data/*.hex; do da_hex "$f" 169 >"$dir/$(basename "$f" .hex).ORX"; done ;;
    orvanto_fuzz_analisi)
      find "$radice/examples" "$radice"/*/tests/data -iname '*.acs' -exec cp {} "$dir/" \;
      for f in "$radice"/loads/tests/data/*.hex; do da_hex "$f" 53 >"$dir/$(basename "$f" .hex).ACS"; done ;;
    orvanto_fuzz_impostazioni | orvanto_fuzz_sfondo) # seeds the harness writes itself
      FUZZ_SEMI="$dir" ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$build/bin/$t" -runs=0 "$dir" >/dev/null 2>&1 ;;
    quadrel_fuzz_immagini) # seeds the harness writes itself
      FUZZ_SEMI="$dir" ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen "$build/bin/$t" -runs=0 "$dir" >/dev/null 2>&1 ;;
    quadrel_fuzz_*)
      find "$radice/printlib" -path '*/tests/data/*' -type f \
        \( -iname '*.qtz' -o -iname '*.qsz' -o -iname '*.txt' \) -exec cp {} "$dir/" \; ;;
  esac
}

esito=0
for t in "${bersagli[@]}"; do
  corpus="$build/corpus/$t" reperti="$build/reperti/$t/" seme="$build/semi/$t"
  rm -rf "$seme"
  semi "$t" "$seme"
  mkdir -p "$corpus" "$reperti"
  echo "== $t: $minuti min, semi: $(ls "$seme" | wc -l)"
  opzioni=()
  case "$t" in quadrel_fuzz_*) opzioni=(-dict="$dizionario") ;; esac
  # UBSan stops at its first report so that libFuzzer counts it; leaks of the Qt
  # libraries' own caches are no finding (FUZZ_LEAKS=1 looks for them all the same).
  if ! ASAN_OPTIONS="detect_leaks=${FUZZ_LEAKS:-0}:allocator_may_return_null=0" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" QT_QPA_PLATFORM=offscreen \
    "$build/bin/$t" -max_total_time=$((minuti * 60)) -timeout="$timeout_input" \
    -rss_limit_mb=2048 -malloc_limit_mb=2048 -report_slow_units=$((timeout_input / 4)) \
    -artifact_prefix="$reperti" -print_final_stats=1 "${opzioni[@]}" \
    "$corpus" "$seme" 2>&1 | tee "$build/$t.log" | grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|==[0-9]+==|==LAVORO==|SUMMARY|stat::)'; then
    :
  fi
  if ls "$reperti" | grep -q .; then
    echo "   reperti in $reperti:"; ls "$reperti"; esito=1
  fi
done
exit $esito
