#!/usr/bin/env bash
# Shows on a real full disk (a small tmpfs) that the MJK export, a roster PDF
# and the textbook roster files stop with "ディスクの空き容量が不足しています",
# exit non-zero and leave the previous good files as they were; the roster
# files written before the disk filled are complete and named.
# Needs root for mount; not part of the normal test run. Uses the built
# pelmora-cli (PELMORA_BUILD_DIR, default build/).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli_bin="${PELMORA_BUILD_DIR:-$root/build}/bin/pelmora-cli"
[ "$(id -u)" = 0 ] || { echo "root is needed to mount a tmpfs" >&2; exit 2; }
[ -x "$cli_bin" ] || { echo "build pelmora-cli first: $cli_bin" >&2; exit 2; }

work=$(mktemp -d)
disk="$work/disk"
mkdir "$disk"
mount -t tmpfs -o size=4m tmpfs "$disk"
trap 'umount "$disk"; rm -rf "$work"' EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cli() { PELMORA_ADMIN_PASSWORD=kelpu QT_QPA_PLATFORM=offscreen "$cli_bin" --home "$work/home" "$@"; }
failures=0
check() { if eval "$2"; then echo "  ok: $1"; else echo "  FAILED: $1"; failures=$((failures + 1)); fi; }

cli schema >/dev/null 2>&1
cli demo-school --pupils 300 >/dev/null 2>&1

# The previous good files, written while there is room.
csv="$disk/児童生徒data.csv"
pdf="$disk/roster.pdf"
cli export --out "$csv" >/dev/null
cli report roster --to 2 --pdf "$pdf" >/dev/null
mkdir "$disk/rosters"
before=$(sha256sum "$csv" "$pdf")

# Fill the disk, then give back three pages: room for a few roster files only.
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
truncate -s -12k "$disk/filler"
df -k "$disk" | tail -1

run() {
    echo "\$ pelmora-cli $*"
    out=$(cli "$@" 2>&1); rc=$?
    echo "$out" | sed 's/^/    /'
    echo "    exit $rc"
}

run export --out "$csv"
check "export exits non-zero" '[ $rc -ne 0 ]'
check "export names the full disk" '[[ $out == *ディスクの空き容量が不足しています* ]]'

run report roster --pdf "$pdf"
check "PDF exits non-zero" '[ $rc -ne 0 ]'
check "PDF names the full disk" '[[ $out == *ディスクの空き容量が不足しています* ]]'

check "previous export and PDF unchanged" '[ "$(sha256sum "$csv" "$pdf")" = "$before" ]'

run textbook-files "$disk/rosters"
check "rosters exit non-zero" '[ $rc -ne 0 ]'
check "rosters name the full disk" '[[ $out == *ディスクの空き容量が不足しています* ]]'
written=$(ls "$disk/rosters" | wc -l)
check "rosters name the $written files written" '[[ $out == *"出力済みの名簿ファイルは ${written}件です"* ]]'
check "no roster file is empty" '[ -z "$(find "$disk/rosters" -type f -empty)" ]'
left=$(ls -A "$disk" | LC_ALL=C sort | tr "\n" " ")
check "no temporary file left ($left)" '[ "$left" = "filler roster.pdf rosters 児童生徒data.csv " ]'

echo "failures: $failures"
[ $failures = 0 ]
