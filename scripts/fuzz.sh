#!/usr/bin/env bash
# Fuzzes the MJK reader and the CSV field splitter with libFuzzer (clang):
#   scripts/fuzz.sh [SECONDS]      (default 600 per harness)
# Builds the harnesses in build-fuzz, runs both at once (one core each) on
# their corpus in fuzz/corpus/<harness>/, then merges what they found back
# into that folder, keeping only inputs that add coverage. An empty corpus is
# seeded from pelmora-cli sample-mjk output and a few hand-made edge files.
# Exits non-zero on any crash, hang or out-of-memory; the inputs that caused
# them are left in build-fuzz/runs/<harness>/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-600}"
build="$root/build-fuzz"
harnesses=(fuzz_mjk_reader fuzz_csv_fields)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DPELMORA_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target "${harnesses[@]}"

# CP932 bytes of UTF-8 text.
sjis() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }

# Lines that try the field rules: quotes, a doubled quote, a comma and a line
# break inside quotes, an unclosed quote, control bytes, half-width kana,
# double-byte characters whose trail byte is 0x5C, a lone lead byte.
edge_lines() {
  sjis '"渡""辺","わ,たなべ",彩,"あや"'; printf '\0'
  sjis '"岩本'; printf '\r\n'; sjis '町",ソ,表,能,"予\"'; printf '\0'
  printf '\x01\t'; sjis 'ｱｲｳ,ﾜﾀﾅﾍﾞ'; printf '\x1f,,\x7f,'; printf '\0'
  sjis '"閉じない引用符,ソ'; printf '\x81,\x83'; printf '\0'
  printf ',,,\t \t,"",""""'; printf '\0'
}

# Fills the corpus folders that are empty.
seed_corpus() {
  local mjk="$root/fuzz/corpus/fuzz_mjk_reader" csv="$root/fuzz/corpus/fuzz_csv_fields"
  local cli_build="${PELMORA_BUILD_DIR:-$root/build}" tmp n i=0 header row line
  cmake -S "$root" -B "$cli_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$cli_build" -j2 --target pelmora-cli
  tmp=$(mktemp -d)
  for n in 1 3 12 40; do
    "$cli_build/bin/pelmora-cli" sample-mjk --pupils "$n" --seed "$n" --out "$tmp/sample-$n.csv" >/dev/null
  done
  header=$(head -n 1 "$tmp/sample-1.csv" | tr -d '\r')
  row=$(sed -n 2p "$tmp/sample-1.csv" | tr -d '\r')
  mkdir -p "$tmp/mjk" "$tmp/csv"
  cp "$tmp"/sample-*.csv "$tmp/mjk/"
  printf '%s' "$header" >"$tmp/csv/header"
  printf '%s' "$row" >"$tmp/csv/row"
  while IFS= read -r -d '' line; do
    i=$((i + 1))
    printf '%s' "$line" >"$tmp/csv/edge-$i"
    printf '%s\r\n%s\r\n%s\r\n' "$header" "$line" "$row" >"$tmp/mjk/edge-$i.csv"
  done < <(edge_lines)
  mkdir -p "$mjk" "$csv"
  [ -n "$(ls -A "$mjk")" ] || cp "$tmp"/mjk/* "$mjk/"
  [ -n "$(ls -A "$csv")" ] || cp "$tmp"/csv/* "$csv/"
  rm -rf "$tmp"
}

for h in "${harnesses[@]}"; do
  if [ -z "$(ls -A "$root/fuzz/corpus/$h" 2>/dev/null)" ]; then
    seed_corpus
    break
  fi
done

run_harness() {
  local h="$1" work="$build/runs/$1"
  rm -rf "$work"
  mkdir -p "$work/new" "$work/findings"
  "$build/fuzz/$h" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" \
    "$work/new" "$root/fuzz/corpus/$h" >"$work/log" 2>&1
}

declare -A pid status
for h in "${harnesses[@]}"; do
  run_harness "$h" & pid[$h]=$!
done
for h in "${harnesses[@]}"; do
  if wait "${pid[$h]}"; then status[$h]=0; else status[$h]=$?; fi
done

failed=0
for h in "${harnesses[@]}"; do
  work="$build/runs/$h"
  corpus="$root/fuzz/corpus/$h"
  # Only inputs that reach code no other input reaches go back (edges, not
  # hit counts), so the corpus stays small enough to keep in the tree.
  mkdir -p "$work/merged"
  "$build/fuzz/$h" -merge=1 -use_counters=0 -rss_limit_mb=2048 -timeout=10 "$work/merged" "$corpus" "$work/new" \
    >"$work/merge.log" 2>&1
  if [ -n "$(ls -A "$work/merged")" ]; then
    rm -f "$corpus"/*
    cp "$work/merged"/* "$corpus/"
  fi
  count() { find "$work/findings" -name "$1-*" | wc -l; }
  crashes=$(( $(count crash) + $(count leak) + $(count deadly) ))
  timeouts=$(count timeout)
  ooms=$(count oom)
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$' || echo '?')
  echo "$h: ${seconds}s, runs $runs, corpus $(ls "$corpus" | wc -l) files," \
       "crashes $crashes / ooms $ooms / timeouts $timeouts (exit ${status[$h]})"
  if [ "${status[$h]}" -ne 0 ] || [ $((crashes + timeouts + ooms)) -ne 0 ]; then
    failed=1
    tail -n 40 "$work/log" >&2
  fi
done
exit "$failed"
