#!/usr/bin/env bash
# Installs what building and testing Pelmora needs on Debian 12, and nothing
# when it is all there already.
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev
          libbenchmark-dev xvfb xauth
          qt6-translations-l10n    # Qt's own texts in German and French
          desktop-file-utils appstream)  # validating the installed desktop files

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
