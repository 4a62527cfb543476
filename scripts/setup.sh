#!/usr/bin/env bash
# Installs what building and testing Pelmora needs on Debian 12, and nothing
# when it is all there already.
set -euo pipefail

packages=(build-essential cmake ninja-build qt6-base-dev libgtest-dev
          libbenchmark-dev xvfb xauth clang-format locales
          qt6-translations-l10n    # Qt's own texts in German and French
          desktop-file-utils appstream)  # validating the installed desktop files

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Tests that switch the process locale need a comma locale to switch to.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "Generating the de_DE.UTF-8 locale"
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
