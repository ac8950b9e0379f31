#!/usr/bin/env bash
# Shows on a real full disk (a small tmpfs) that the MJK export, a roster PDF
# and the textbook roster files stop with "ディスクの空き容量が不足しています",
# exit non-zero and leave the previous good files as they were; the roster
# files written before the disk filled are complete and named. The report
# PDFs (pta, completion, labels, club, bus) do the same with room for half
# of each, where the disk fills in the middle of one of the PDF writer's long
# writes and has room again for the next short ones; with 28 KB left, a PDF
# either fails so or is whole. Then, with
# the data folder itself on a small disk, that an MJK import stops naming
# the full disk, claims exactly the rows the register holds, and leaves a
# register that opens and passes its integrity check, and that opening it on
# a full data disk says so.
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
data_disk="$work/data-disk"
mkdir "$data_disk"
mount -t tmpfs -o size=3m tmpfs "$data_disk"
trap 'umount "$disk" "$data_disk"; rm -rf "$work"' EXIT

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
reports=(pta completion labels "club --club 1" bus)
mkdir "$disk/reports"
for report in "${reports[@]}"; do
    # shellcheck disable=SC2086 # the report's name and its options
    cli report $report --pdf "$disk/reports/${report%% *}.pdf" >/dev/null || echo "  (report $report not written)"
done
reports_before=$(sha256sum "$disk"/reports/*)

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
check "no temporary file left ($left)" '[ "$left" = "filler reports roster.pdf rosters 児童生徒data.csv " ]'

# The report PDFs, each with room for half of it: the disk fills in the
# middle of the PDF, which must fail and leave the previous one.
leave_room() {
    rm -f "$disk/filler"
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null
    truncate -s "-$1" "$disk/filler"
}
for report in "${reports[@]}"; do
    name=${report%% *}
    half=$(( $(stat -c %s "$disk/reports/$name.pdf") / 2 / 4096 * 4 ))k
    leave_room "$half"
    # shellcheck disable=SC2086 # the report's name and its options
    run report $report --pdf "$disk/reports/$name.pdf"
    check "$name with $half left exits non-zero" '[ $rc -ne 0 ]'
    check "$name with $half left names the full disk" '[[ $out == *ディスクの空き容量が不足しています* ]]'
    check "$name with $half left says nothing was written" '[[ $out != *書き出しました* ]]'
done
check "previous report PDFs unchanged, nothing beside them" '[ "$(sha256sum "$disk"/reports/*)" = "$reports_before" ]'
# With 28 KB left a small PDF may fit: then it is whole, never cut short.
leave_room 28k
for report in "${reports[@]}"; do
    name=${report%% *}
    # shellcheck disable=SC2086
    run report $report --pdf "$disk/reports/$name.pdf"
    if [ $rc -eq 0 ]; then
        check "$name with 28k left is a whole PDF" 'pdfinfo "$disk/reports/$name.pdf" >/dev/null 2>&1'
    else
        check "$name with 28k left names the full disk" '[[ $out == *ディスクの空き容量が不足しています* ]]'
        check "$name with 28k left keeps the previous PDF" \
            '[ "$(sha256sum "$disk/reports/$name.pdf")" = "$(echo "$reports_before" | grep "/$name.pdf$")" ]'
    fi
done
rm -f "$disk/filler"

# The data folder on a disk that fills during an import.
home2="$work/home2"
cli2() { PELMORA_ADMIN_PASSWORD=kelpu QT_QPA_PLATFORM=offscreen "$cli_bin" --home "$home2" "$@"; }
cli2 schema >/dev/null 2>&1
sqlite3 "$home2/kihonset.db" "UPDATE kihonset SET DataPath = '$data_disk/data' WHERE RecordID = 1"
mkdir -m 700 "$data_disk/data"
cli2 schema >/dev/null 2>&1 || echo "  (no register on the small disk)"
cli sample-mjk --pupils 4000 --out "$work/sample.csv" >/dev/null 2>&1
table_total() { cli2 schema 2>/dev/null | awk '/^(tiku|toukou|pta|parent|student)_mst / { n = $NF; sub("件", "", n); s += n } END { print s + 0 }'; }

run2() {
    echo "\$ pelmora-cli $* (data folder on a 3 MB disk)"
    out=$(cli2 "$@" 2>&1); rc=$?
    echo "$out" | sed 's/^/    /'
    echo "    exit $rc"
}
# Room kept aside, given back after the import so the checks can open the register.
dd if=/dev/zero of="$data_disk/filler" bs=64k count=4 2>/dev/null
run2 import "$work/sample.csv"
df -k "$data_disk" | tail -1
# How far the import gets before the disk fills depends on when the journal
# is folded back; either it stops naming the full disk, or it completed.
if [ $rc -ne 0 ]; then
    check "import names the full disk" '[[ $out == *ディスクの空き容量が不足しています* ]]'
    claimed=$(echo "$out" | sed -n 's/.*登録したデータ（\(.*\)）はそのまま.*/\1/p' | grep -o '[0-9]\+件' | tr -d '件' | paste -sd+ | bc)
    [[ $out == *登録したデータはありません* ]] && claimed=0
else
    echo "  (the import completed: the disk had room enough this time)"
    claimed=$(echo "$out" | sed -n 's/.*合計 \([0-9]*\)件.*/\1/p')
fi
rm -f "$data_disk/filler"
held=$(table_total)
check "the summary claims what the register holds ($claimed claimed, $held held)" '[ "$claimed" = "$held" ]'
key=$(sqlite3 "$home2/kihonset.db" "SELECT DataKey FROM kihonset WHERE RecordID = 1")
integrity=$(printf "PRAGMA key = '%s';\nPRAGMA integrity_check;\n" "$key" | sqlcipher "$data_disk/data/students.db" | grep -v '^ok$' | head -3)
check "the register passes its integrity check" '[ -z "$integrity" ]'

# Opening the register on a data disk that is full names the full disk.
# Nobody has it open: the engine rebuilds its shared-memory index from the
# log, and that needs room.
rm -f "$data_disk/data/students.db-shm"
dd if=/dev/zero of="$data_disk/filler" bs=4k 2>/dev/null
run2 schema
check "opening on a full data disk names it" '[[ $out == *ディスクの空き容量が不足しています* ]]'
rm -f "$data_disk/filler"

echo "failures: $failures"
[ $failures = 0 ]
