#!/usr/bin/env bash
# The pictures of the user manual (docs/manual/images), taken from the real
# program on the demo school, so they stay current with the windows. By hand,
# not part of the test command:
#
#   bash scripts/manual-shots.sh          # build/bin of this checkout; writes docs/manual/images
#
# It makes a demo school in a temporary program folder, starts pelmora on an
# X display of its own (Xvfb with openbox; DISPLAY=:N MANUAL_SHOTS_DISPLAY=keep
# uses the display already there), drives it with xdotool as a clerk would
# (passwords 7737 and kelpu, menus, buttons, keys) and captures each window
# with xwd (a capture of the root shows dialogs black). Needs xvfb, openbox, xdotool, x11-apps and imagemagick (installed
# when missing, as root). The main window's buttons are clicked where its
# fixed layout puts them (see the table `buttons` below).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${PELMORA_BIN:-$root/build/bin}
out=${MANUAL_IMAGES:-$root/docs/manual/images}
[[ -x $bin/pelmora && -x $bin/pelmora-cli ]] || { echo "manual-shots: build pelmora first ($bin)" >&2; exit 1; }

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v openbox >/dev/null || missing+=(openbox)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v xwd >/dev/null || missing+=(x11-apps)
command -v convert >/dev/null || missing+=(imagemagick)
if ((${#missing[@]})); then
  echo "manual-shots: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null
fi

work=$(mktemp -d /tmp/pelmora-shots.XXXXXX)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap finish EXIT

if [[ ${MANUAL_SHOTS_DISPLAY:-} != keep ]]; then
  for n in $(seq 70 99); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] || { export DISPLAY=:$n; break; }
  done
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi
unset QT_QPA_PLATFORM

# --- helpers -------------------------------------------------------------------
# The newest visible window whose title contains $1. xdotool's own --name
# does not match Japanese titles, so the titles are compared here.
find_window() {
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [[ $(xdotool getwindowname "$w" 2>/dev/null) == *"$1"* ]] && echo "$w"
  done | tail -n 1
}
# The same, waiting up to ${WAIT:-60} seconds for it.
win() {
  local id=
  for _ in $(seq $((${WAIT:-60} * 5))); do
    id=$(find_window "$1")
    [[ -n $id ]] && break
    sleep 0.2
  done
  [[ -n $id ]] || { echo "manual-shots: no window \"$1\"" >&2; return 1; }
  echo "$id"
}
# Waits until no visible window has $1 in its title.
gone() {
  for _ in $(seq 150); do
    [[ -z $(find_window "$1") ]] && return 0
    sleep 0.2
  done
  echo "manual-shots: window \"$1\" stays open" >&2
  return 1
}
# Captures window $2 into images/$1.png; small PNG with a reduced palette.
shot() {
  sleep "${SETTLE:-0.8}"
  xwd -silent -id "$2" | convert xwd:- -strip -colors 128 -define png:compression-level=9 "PNG8:$out/$1.png"
  echo "  $1.png"
}
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; sleep 0.3; }
keys() { xdotool key --clearmodifiers --delay 60 "$@"; sleep 0.4; }
typed() { xdotool type --delay 40 "$1"; sleep 0.3; }
# A click at x y inside window $1.
clickin() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.5; }
# Closes window $2 (title $1) as its close box would and waits until it is gone.
closewin() { focus "$2"; keys alt+F4; gone "$1"; }

# --- the demo school -------------------------------------------------------------
home=$work/home
PELMORA_ADMIN_PASSWORD=kelpu "$bin/pelmora-cli" --home "$home" demo-school --pupils 180 >/dev/null
mkdir -p "$out"
echo "manual-shots: writing $out"

"$bin/pelmora" --home "$home" >"$work/pelmora.log" 2>&1 &
pids+=($!)

# Sign-in.
pw=$(win ユーザー認証)
shot password "$pw"
focus "$pw"; typed 7737; keys Return
gone ユーザー認証

main=$(win "Pelmora－")
focus "$main"
shot main-user "$main"

# The main window's buttons, where its fixed layout puts them (x y inside
# the window), and the administrator tab.
declare -A buttons=(
  [user_tab]="64 114"
  [admin_tab]="173 114"
  [class_edit]="84 166"
  [new_class]="84 228"
  [roster]="84 333"
  [name_label]="84 425"
  [school]="92 166"
  [staff]="92 189"
  [class]="92 212"
  [import]="92 304"
  [advance]="441 235"
)
press() { focus "$main"; clickin "$main" ${buttons[$1]}; }

SETTLE=2 # the report windows draw their first page first

# The school roster, its print dialog.
press roster
report=$(win 児童生徒名簿)
shot roster "$report"
# The print dialog needs a printer (CUPS_SERVER may name a private daemon's
# socket, as scripts/prove-printing.sh starts one); without one 印刷 offers
# a PDF instead and the old picture stays.
if lpstat -d 2>/dev/null | grep -q ':'; then
  focus "$report"; keys ctrl+p
  dialog=$(win 印刷)
  focus "$dialog"; keys alt+o # the options: copies and the page range
  shot print-dialog "$dialog"
  focus "$dialog"; keys Escape
  sleep 0.5
else
  echo "  print-dialog.png kept: no printer installed"
fi
closewin 児童生徒名簿 "$report"

# Name labels: the pupil selection.
press name_label
select=$(win 印刷対象者選択)
shot select-students "$select"
closewin 印刷対象者選択 "$select"

# New classes.
press new_class
newclass=$(win 新年度学級名入力)
shot newclass "$newclass"
closewin 新年度学級名入力 "$newclass"

# The class workbench.
press class_edit
bench=$(win 学級別編集)
shot workbench "$bench"
closewin 学級別編集 "$bench"

SETTLE=0.8
# The administrator tab.
press admin_tab
pw=$(win ユーザー認証)
focus "$pw"; typed kelpu; keys Return
gone ユーザー認証
shot main-admin "$main"

# Settings through the menu; school, staff and classes by their buttons.
focus "$main"; keys alt+f Return
settings=$(win 基本設定)
shot settings "$settings"
closewin 基本設定 "$settings"

press school
school=$(win 学校情報)
shot school "$school"
closewin 学校情報 "$school"

press staff
staff=$(win 職員マスタ)
shot staff "$staff"
closewin 職員マスタ "$staff"

press class
class=$(win 学級マスタ)
shot class "$class"
closewin 学級マスタ "$class"

# The MJK import window.
press import
import=$(win MJKデータの取り込み)
shot import "$import"
closewin MJKデータの取り込み "$import"

# The processing year of the grade advance.
press advance
year=$(win 処理年度の設定)
shot advance "$year"
closewin 処理年度の設定 "$year"

# The help window on this manual.
focus "$main"; keys F1
help=$(win "Pelmora ヘルプ")
shot help "$help"

echo "manual-shots: done"
