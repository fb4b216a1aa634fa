#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# when they are missing. Runs apt-get update at most once.
set -euo pipefail

packages=(
  cmake ninja-build g++ ccache pkg-config
  qt6-base-dev libgl-dev
  qt6-translations-l10n         # Qt's own texts in Spanish (standard dialogs, buttons)
  breeze-icon-theme libqt6svg6  # the tool-button icons, drawn from SVG
  libpugixml-dev
  poppler-utils                 # pdftotext: the report tests read their PDF back
  libgtest-dev googletest
  fonts-liberation2
  locales
)
# `install-deps.sh fuzz` (make fuzz) adds clang with libFuzzer.
fuzz_packages=(clang libclang-rt-14-dev)
if [ "${1:-}" = "fuzz" ]; then packages+=("${fuzz_packages[@]}"); fi

# The Spanish locale (decimal comma) lets the tests prove that numbers
# never follow the user's locale.
ensure_spanish_locale() {
  locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$' && return 0
  "${as_root[@]}" localedef -i es_ES -f UTF-8 es_ES.UTF-8 || true
}

as_root=()
if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then as_root=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ] && [ ${#as_root[@]} -eq 0 ]; then
    echo "Need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
ensure_spanish_locale
