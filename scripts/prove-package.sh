#!/usr/bin/env bash
# Shows the Debian package working on its own, as a school installs it: apt
# installs the .deb on this machine; then an ordinary user, with PATH=/usr/bin
# and a working folder of its own (nothing of the build tree in reach), makes
# a demo school, prints the roster and a 指導要録 (様式1) of one class to PDF
# through the installed templates, and starts pelmora under Xvfb until its
# password prompt (ユーザー認証) appears. At the end the package is purged and
# the user removed, whatever happened. By hand, as root, on a machine that
# does not have the package installed:
#   bash scripts/prove-package.sh [PACKAGE.deb]   (default: build-package/pelmora_*_amd64.deb)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "prove-package.sh: run as root" >&2
  exit 1
fi
if [ $# -gt 0 ]; then deb=$1; else debs=("$root"/build-package/pelmora_*_amd64.deb); deb=${debs[0]}; fi
[ -f "$deb" ] || { echo "prove-package.sh: no package $deb (scripts/package.sh builds it)" >&2; exit 1; }
deb=$(realpath "$deb")
if dpkg-query -W -f='${Status}' pelmora 2>/dev/null | grep -q 'install ok installed'; then
  echo "prove-package.sh: pelmora is installed already; this proof would remove it" >&2
  exit 1
fi

user=pelmora-proof
work=$(mktemp -d /tmp/pelmora-proof.XXXXXX)
chmod 755 "$work"
added_tools=()
cleanup() {
  set +e
  # The programs it started may take a moment to end after their window.
  for _ in $(seq 20); do
    pgrep -u "$user" >/dev/null 2>&1 || break
    sleep 0.5
  done
  userdel -r "$user" 2>/dev/null || echo "prove-package.sh: could not remove the user $user" >&2
  rm -rf "/tmp/runtime-$user"
  apt-get -o DPkg::Lock::Timeout=600 purge -y -qq pelmora >/dev/null
  if [ ${#added_tools[@]} -gt 0 ]; then
    apt-get -o DPkg::Lock::Timeout=600 purge -y -qq "${added_tools[@]}" >/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

export DEBIAN_FRONTEND=noninteractive
echo "== apt-get install $deb"
apt-get -o DPkg::Lock::Timeout=600 install -y -qq "$deb" >/dev/null
dpkg-query -W -f='installed: ${Package} ${Version}\n' pelmora
# The proof's own tools: the virtual display and a window finder.
for tool in xvfb xauth xdotool; do
  if ! dpkg-query -W -f='${Status}' "$tool" 2>/dev/null | grep -q 'install ok installed'; then
    added_tools+=("$tool")
  fi
done
if [ ${#added_tools[@]} -gt 0 ]; then
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${added_tools[@]}" >/dev/null
fi

useradd --create-home --shell /bin/bash "$user"
chown "$user:" "$work"

echo "== as $user in $work, PATH=/usr/bin"
runuser -u "$user" -- env -i HOME="/home/$user" USER="$user" LOGNAME="$user" PATH=/usr/bin LANG=C.UTF-8 \
  WORK="$work" bash -euo pipefail -c '
cd "$WORK"
echo "pelmora-cli: $(command -v pelmora-cli), pelmora: $(command -v pelmora)"
pelmora-cli --version
pelmora --version

export PELMORA_ADMIN_PASSWORD=kelpu
pelmora-cli demo-school
pelmora-cli status | sed -n 1p
test -f "$HOME/.local/share/Pelmora/kihonset.db"

pelmora-cli report roster --pdf roster.pdf
pelmora-cli document youroku1 --class 1-1 --pdf youroku1.pdf
for pdf in roster.pdf youroku1.pdf; do
  pages=$(pdfinfo "$pdf" | sed -n "s/^Pages: *//p")
  echo "$pdf: $pages pages, $(stat -c %s "$pdf") bytes"
  [ "${pages:-0}" -gt 0 ]
done

# The desktop program to its password prompt, on a virtual display.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -euo pipefail -c "
  pelmora >pelmora.log 2>&1 &
  pid=\$!
  # The name search of xdotool misses a Japanese title: compare the names here.
  for i in \$(seq 60); do
    for window in \$(xdotool search --onlyvisible --name . 2>/dev/null); do
      if [ \"\$(xdotool getwindowname \$window)\" = ユーザー認証 ]; then
        echo \"password prompt shown: window \$window (ユーザー認証)\"
        kill \$pid; wait \$pid 2>/dev/null || true
        exit 0
      fi
    done
    kill -0 \$pid 2>/dev/null || { echo pelmora ended early; cat pelmora.log; exit 1; }
    sleep 0.5
  done
  echo no password prompt after 30 s; cat pelmora.log; kill \$pid; exit 1
"
'
echo "== proof passed; purging the package and removing $user"
