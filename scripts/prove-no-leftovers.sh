#!/usr/bin/env bash
# Shows with the real spreadsheet engine that a class document run ended by
# SIGTERM, SIGINT or SIGHUP while the engine works leaves no filled workbook
# or PDF in the temporary folder and no engine running; that after SIGKILL
# the engine still ends with the program and the next start removes the
# folder the killed run left; and that an engine PDF of 0 bytes (as on a
# full temporary folder) is refused and leaves the previous file; as root,
# that a full temporary folder (a small tmpfs) is named as the cause.
# Run by hand; not part of the normal test run. Uses the built pelmora-cli
# (PELMORA_BUILD_DIR, default build/).
set -uo pipefail
set -m   # background jobs get SIGINT as from a terminal
root=$(cd "$(dirname "$0")/.." && pwd)
cli_bin="${PELMORA_BUILD_DIR:-$root/build}/bin/pelmora-cli"
[ -x "$cli_bin" ] || { echo "build pelmora-cli first: $cli_bin" >&2; exit 2; }
command -v soffice >/dev/null || { echo "soffice (libreoffice-calc-nogui) is needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The engine's kept profile goes under $work too, so its processes are told
# by their command line.
export XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" XDG_CACHE_HOME="$work/cache" PELMORA_ADMIN_PASSWORD=kelpu
mkdir -m 700 "$XDG_RUNTIME_DIR" "$TMPDIR"
home="$work/home"
cli() { "$cli_bin" --home "$home" "$@"; }
failures=0
check() { if eval "$2"; then echo "  ok: $1"; else echo "  FAILED: $1"; failures=$((failures + 1)); fi; }

cli demo-school --pupils 240 >/dev/null 2>&1 || { echo "demo-school failed" >&2; exit 1; }
pupil_files() { find "$TMPDIR" -type f \( -name '*.xlsx' -o -name '*.pdf' \) | wc -l; }
engines() { pgrep -f "soffice.*$work/" | wc -l; }

for signal in TERM INT HUP KILL; do
    echo "\$ pelmora-cli document youroku1 --class 3-1 --pdf x.pdf, then SIG$signal while the engine works"
    # The program itself, not a subshell around it, is what gets the signal.
    "$cli_bin" --home "$home" document youroku1 --class 3-1 --pdf "$work/x.pdf" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 600); do [ "$(engines)" -gt 0 ] && break; sleep 0.05; done
    sleep 0.5
    echo "    engine processes: $(engines), workbooks and PDFs in the temporary folder: $(pupil_files)"
    kill -"$signal" "$pid"
    wait "$pid" 2>/dev/null
    sleep 1
    check "no engine running" '[ "$(engines)" = 0 ]'
    check "no PDF written" '[ ! -e "$work/x.pdf" ]'
    if [ "$signal" = KILL ]; then
        check "the killed run left its folder" '[ -n "$(ls -A "$TMPDIR")" ]'
        cli help >/dev/null 2>&1
        check "the next start removed it" '[ -z "$(ls -A "$TMPDIR")" ]'
    else
        check "no workbook or PDF left" '[ "$(pupil_files)" = 0 ]'
        check "no work folder left" '[ -z "$(ls -A "$TMPDIR")" ]'
    fi
done

echo "\$ a whole run: the folder goes at the end"
cli document kenshin --class 3-1 --pdf "$work/good.pdf" >/dev/null 2>&1
check "the PDF is written" '[ -s "$work/good.pdf" ]'
check "nothing left in the temporary folder" '[ -z "$(ls -A "$TMPDIR")" ]'

echo "\$ an engine that writes a 0-byte PDF and exits 0"
cat >"$work/empty-engine" <<'SCRIPT'
#!/bin/sh
out=; prev=
for a in "$@"; do [ "$prev" = --outdir ] && out=$a; prev=$a; done
for a in "$@"; do case "$a" in *.xlsx) b=${a##*/}; : > "$out/${b%.xlsx}.pdf";; esac; done
exit 0
SCRIPT
chmod +x "$work/empty-engine"
cp "$work/good.pdf" "$work/before.pdf"
out=$(PELMORA_SPREADSHEET_ENGINE="$work/empty-engine" cli document kenshin --pupil 1 --pdf "$work/good.pdf" 2>&1)
rc=$?
echo "    $out (exit $rc)"
check "refused" '[ $rc = 1 ] && [[ $out == *"0 バイト"* ]]'
check "the previous PDF kept" 'cmp -s "$work/good.pdf" "$work/before.pdf"'

if [ "$(id -u)" = 0 ]; then
    small="$work/small"
    mkdir "$small" && mount -t tmpfs -o size=1m tmpfs "$small"
    for free in 0 200 400; do
        rm -f "$small/filler"
        dd if=/dev/zero of="$small/filler" bs=1k count=$((1024 - free)) 2>/dev/null
        echo "\$ document kenshin --pupil 5 with ${free} KB free in the temporary folder"
        out=$(TMPDIR="$small" cli document kenshin --pupil 5 --pdf "$work/good.pdf" 2>&1)
        rc=$?
        echo "    $out (exit $rc)"
        check "refused, naming the full temporary folder" '[ $rc = 1 ] && [[ $out == *"一時フォルダ「$small」のディスクの空き容量が不足"* ]]'
        check "the previous PDF kept" 'cmp -s "$work/good.pdf" "$work/before.pdf"'
        check "nothing left there" '[ "$(ls -A "$small")" = filler ]'
    done
    umount "$small"
fi

echo "failures: $failures"
[ $failures = 0 ]
