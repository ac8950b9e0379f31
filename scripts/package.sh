#!/usr/bin/env bash
# Builds the Debian package of Pelmora (pelmora_<version>_amd64.deb) in a
# build folder of its own, from nothing, and checks it: the library
# dependencies listed in packaging/CMakeLists.txt against what dpkg-shlibdeps
# finds in the programs, then lintian, which must report no errors. Prints
# the path of the package. By hand (root, or a user with sudo for the tools).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${PELMORA_PACKAGE_BUILD_DIR:-$root/build-package}"
umask 022

bash "$root/scripts/install-deps.sh" --package

rm -rf "$build"
# The install step builds only what it installs, not the tests and the
# benchmark (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY).
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
      -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" --target pelmora pelmora-cli -j2
(cd "$build" && cpack -G DEB >/dev/null)

debs=("$build"/pelmora_*_amd64.deb)
deb=${debs[0]}
[ -f "$deb" ] || { echo "package.sh: cpack wrote no package" >&2; exit 1; }

# The libraries the programs load, as dpkg-shlibdeps names their packages.
check=$(mktemp -d)
trap 'rm -rf "$check"' EXIT
dpkg-deb -x "$deb" "$check/root"
mkdir "$check/debian"
touch "$check/debian/control"
found=$(cd "$check" && dpkg-shlibdeps -O -e root/usr/bin/pelmora -e root/usr/bin/pelmora-cli 2>/dev/null \
          | sed -n 's/^shlibs:Depends=//p' | tr ',|' '\n\n' | sed 's/(.*//; s/[[:space:]]//g' | sed '/^$/d' | sort -u)
listed=$(tr ';' '\n' < "$build/packaging/library-depends.txt" | sed '/^$/d' | sort -u)
if [ "$found" != "$listed" ]; then
  echo "package.sh: the library dependencies in packaging/CMakeLists.txt differ from the programs':" >&2
  diff <(echo "$listed") <(echo "$found") | sed -n 's/^< /  listed, not used: /p; s/^> /  used, not listed: /p' >&2
  exit 1
fi

lintian --fail-on error "$deb" >&2 || {
  echo "package.sh: lintian reports errors in $deb" >&2
  exit 1
}
echo "$deb"
