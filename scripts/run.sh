#!/usr/bin/env bash
# Installs what is missing, builds Pelmora and starts it. Extra arguments go
# to the program (for example: --home DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PELMORA_BUILD_DIR:-$root/build}"

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2

if [ -x "$build/bin/pelmora" ]; then
  exec "$build/bin/pelmora" "$@"
fi

# Until the desktop program exists: show the settings and set up the data
# tables with the command-line tool (it asks for the administrator password,
# or reads PELMORA_ADMIN_PASSWORD).
cli="$build/bin/pelmora-cli"
"$cli" "$@" status
exec "$cli" "$@" schema
