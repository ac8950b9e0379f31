#!/usr/bin/env bash
# Paper through the printer, by hand (root; not part of the test command).
#
# Starts a CUPS daemon of its own (private configuration, spool and socket in
# a temporary folder) with one cups-pdf queue as its default printer, so its
# "paper" is a PDF file in that folder. On a made-up school it prints, through
# pelmora-cli's --print (the same printer path as the windows' 印刷), the
# school roster, a sheet of name labels in two copies and a 指導要録 form,
# and checks each printout against the PDF the program writes of the same
# form: the number of pages (times the copies), the paper size and
# orientation, and that nothing was scaled or shifted (the outermost rules of
# the first page lie where the form draws them, within 0.5 mm).
#
#   sudo bash scripts/prove-printing.sh            # build/bin of this checkout
#   PELMORA_BIN=/usr/bin sudo -E bash scripts/prove-printing.sh
#
# The daemon is stopped and the folder removed at the end (KEEP=1 keeps it).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${PELMORA_BIN:-$root/build/bin}
cli=$bin/pelmora-cli
queue=pelmora-proof

if [[ $EUID -ne 0 ]]; then
  echo "prove-printing: run as root (it starts a CUPS daemon)" >&2
  exit 1
fi
[[ -x $cli ]] || { echo "prove-printing: $cli is missing; build first" >&2; exit 1; }

missing=()
command -v cupsd >/dev/null || missing+=(cups-daemon)
command -v lpadmin >/dev/null || missing+=(cups-client)
[[ -x /usr/lib/cups/backend/cups-pdf ]] || missing+=(printer-driver-cups-pdf)
command -v pdftoppm >/dev/null || missing+=(poppler-utils)
if ((${#missing[@]})); then
  echo "prove-printing: installing ${missing[*]}" >&2
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi
ppd=$(find /usr/share/ppd/cups-pdf -name 'CUPS-PDF_opt.ppd' | head -n 1)
[[ -n $ppd ]] || { echo "prove-printing: the cups-pdf PPD is missing" >&2; exit 1; }

work=$(mktemp -d /tmp/pelmora-print-proof.XXXXXX)
chmod 755 "$work"
cupsd_pid=
pdfconf=
finish() {
  [[ -n $pdfconf ]] && rm -f "$pdfconf"
  if [[ -n $cupsd_pid ]]; then
    kill "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  if [[ ${KEEP:-0} == 1 ]]; then
    echo "prove-printing: kept $work" >&2
  else
    rm -rf "$work"
  fi
}
trap finish EXIT

# --- the private CUPS daemon -------------------------------------------------
mkdir -p "$work"/{etc/ppd,etc/ssl,spool/tmp,cache,run,log,out,home,ref}
chown root:lp "$work/spool" "$work/spool/tmp" "$work/cache" "$work/run"
chmod 0710 "$work/spool"
chmod 1770 "$work/spool/tmp"
chmod 0770 "$work/cache" "$work/run"
chmod 0777 "$work/out"
sock=$work/cups.sock
cat >"$work/etc/cupsd.conf" <<EOF
Listen $sock
LogLevel warn
Browsing No
DefaultAuthType None
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$work/etc/cups-files.conf" <<EOF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/run
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
SystemGroup root
EOF
# cups-pdf reads its settings from /etc/cups whatever the daemon's
# ServerRoot: the queue's own file there (its device URI names it) sends
# the paper into this folder, and goes at the end.
pdfconf=/etc/cups/cups-pdf-$queue.conf
cat >"$pdfconf" <<EOF
Out $work/out
AnonDirName $work/out
UserUMask 0022
Grp root
EOF

cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" &
cupsd_pid=$!
for _ in $(seq 50); do [[ -S $sock ]] && break; sleep 0.1; done
[[ -S $sock ]] || { echo "prove-printing: cupsd did not start; see $work/log/error_log" >&2; KEEP=1; exit 1; }
# Every CUPS client below, pelmora-cli's Qt printer included, asks this daemon.
export CUPS_SERVER=$sock
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o PageSize=A4 2>/dev/null
lpadmin -d "$queue"
echo "CUPS: $(lpstat -d) on $sock"

# --- the made-up school ------------------------------------------------------
home=$work/home
export PELMORA_ADMIN_PASSWORD=kelpu
"$cli" --home "$home" demo-school --pupils 60 >/dev/null 2>"$work/demo.log" || { cat "$work/demo.log" >&2; exit 1; }

# --- checks ------------------------------------------------------------------
failures=0
fail() { echo "  NG: $*"; failures=$((failures + 1)); }
ok() { echo "  ok: $*"; }

pages_of() { pdfinfo "$1" | awk '/^Pages:/ {print $2}'; }
# Width and height in points of page 1, after its rotation.
size_of() {
  pdfinfo -f 1 -l 1 "$1" | awk '/^Page +1 size:/ {w=$4; h=$6} /^Page +1 rot:/ {r=$4}
    END {if (r == 90 || r == 270) {t=w; w=h; h=t}; printf "%.1f %.1f\n", w, h}'
}
# The outermost dark pixels of page 1 at 254 dpi (0.1 mm a pixel), in mm from
# the paper's left, top, right and bottom edges.
ink_box() {
  pdftoppm -f 1 -l 1 -r 254 -gray "$1" "$2" 2>/dev/null # Type 3 glyph warnings of the printout
  python3 - "$(ls "$2"*.pgm | head -n 1)" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
fields, pos = [], 0
while len(fields) < 4:                       # P5, width, height, maxval
    while data[pos:pos + 1].isspace():
        pos += 1
    end = pos
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[pos:end])
    pos = end
pixels = data[pos + 1:]
w, h = int(fields[1]), int(fields[2])
rows = [r for r in range(h) if min(pixels[r * w:(r + 1) * w]) < 128]
cols = [c for c in range(w) if min(pixels[c::w][:h]) < 128]
if not rows:
    print("none")
else:
    print("%.1f %.1f %.1f %.1f" % (cols[0] / 10, rows[0] / 10, (w - 1 - cols[-1]) / 10, (h - 1 - rows[-1]) / 10))
PY
}

# Prints with `args` (the command line up to its own options), then finds the
# new file of the queue and checks it against the PDF of `--pdf`.
prove() {
  local label=$1 copies=$2
  shift 2
  echo "$label"
  local ref=$work/ref/$label.pdf
  "$cli" --home "$home" "$@" --pdf "$ref" >/dev/null
  local before
  before=$(find "$work/out" -name '*.pdf' | sort)
  local print_args=(--print)
  ((copies > 1)) && print_args+=(--printer "$queue" --print-copies "$copies")
  "$cli" --home "$home" "$@" "${print_args[@]}"
  local printed=
  for _ in $(seq 600); do
    if [[ -z $(lpstat -o "$queue" 2>/dev/null) ]]; then
      printed=$(comm -13 <(echo "$before") <(find "$work/out" -name '*.pdf' | sort) | head -n 1)
      [[ -n $printed ]] && break
    fi
    sleep 0.1
  done
  if [[ -z $printed ]]; then
    fail "no printout came out of the queue (see $work/log/error_log)"
    return
  fi
  sleep 0.5 # cups-pdf renames the finished file into place; let it settle

  local want got
  want=$(($(pages_of "$ref") * copies))
  got=$(pages_of "$printed")
  [[ $got == "$want" ]] && ok "$got pages ($copies copies)" || fail "$got pages, expected $want"

  read -r rw rh <<<"$(size_of "$ref")"
  read -r pw ph <<<"$(size_of "$printed")"
  local orientation=portrait
  awk -v w="$rw" -v h="$rh" 'BEGIN {exit !(w > h)}' && orientation=landscape
  if awk -v a="$rw" -v b="$rh" -v c="$pw" -v d="$ph" 'BEGIN {exit !((a-c)^2 < 4 && (b-d)^2 < 4)}'; then
    ok "paper $pw x $ph pt, $orientation, as the form"
  else
    fail "paper $pw x $ph pt, the form is $rw x $rh pt ($orientation)"
  fi

  local rbox pbox
  rbox=$(ink_box "$ref" "$work/ref/$label-ref")
  pbox=$(ink_box "$printed" "$work/ref/$label-printed")
  if [[ $rbox == none || $pbox == none ]]; then
    fail "no rule found on the first page (form: $rbox, printed: $pbox)"
    return
  fi
  read -r rl rt rr rb <<<"$rbox"
  read -r pl pt pr pb <<<"$pbox"
  if awk -v a="$rl $rt $rr $rb" -v b="$pl $pt $pr $pb" 'BEGIN {
      split(a, x, " "); split(b, y, " ")
      for (i = 1; i <= 4; i++) { d = x[i] - y[i]; if (d > 0.5 || d < -0.5) exit 1 }
    }'; then
    ok "outermost rules at $pl / $pt / $pr / $pb mm from the left / top / right / bottom edge (form: $rl / $rt / $rr / $rb mm)"
  else
    fail "outermost rules at $pl / $pt / $pr / $pb mm, the form draws them at $rl / $rt / $rr / $rb mm"
  fi
}

prove roster 1 report roster
prove labels 2 report labels
prove youroku1 1 document youroku1 --blank

if ((failures)); then
  echo "prove-printing: $failures check(s) failed"
  KEEP=1
  exit 1
fi
echo "prove-printing: every printout matches its form"
