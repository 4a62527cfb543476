#!/usr/bin/env bash
# Installs a build into a temporary folder and checks what a desktop reads
# from it: the desktop entry (desktop-file-validate), the AppStream metainfo
# and the files it refers to (appstreamcli, pedantic, no network), and that
# the install manifest records every installed file, the link on the PATH
# included. Any remark of the validators fails the check.
#
#   scripts/check-install.sh [BUILD_DIR]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
id=org.pelmora.pelmora
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null

remarks=$(desktop-file-validate "$dest/usr/share/applications/$id.desktop" 2>&1) ||
  fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate: $remarks"

for check in "validate --no-net --pedantic $dest/usr/share/metainfo/$id.metainfo.xml" \
             "validate-tree --no-net --pedantic $dest/usr"; do
  # shellcheck disable=SC2086
  remarks=$(appstreamcli $check 2>&1) || fail "appstreamcli $check: $remarks"
  if grep -qE '^[EWIP]: ' <<<"$remarks"; then fail "appstreamcli $check: $remarks"; fi
done

installed=$(cd "$dest" && find . \( -type f -o -type l \) | sed 's/^\.//' | sort)
recorded=$(sort "$build/install_manifest.txt")
[ "$installed" = "$recorded" ] ||
  fail "install manifest differs from what was installed:
$(diff <(echo "$recorded") <(echo "$installed"))"
[ -x "$dest/usr/bin/pelmora" ] || fail "bin/pelmora does not lead to the program"

echo "check-install: desktop entry, metainfo and install manifest are sound"
