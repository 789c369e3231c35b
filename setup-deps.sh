#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, if any is missing.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev fonts-liberation2
          desktop-file-utils appstream dpkg-dev file)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
