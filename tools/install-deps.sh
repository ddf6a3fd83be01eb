#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing. With --lint, also the formatter and the linter.
set -euo pipefail

packages=(
    g++ cmake ninja-build ccache mold pkg-config
    qt6-base-dev qt6-declarative-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins qtkeychain-qt6-dev
    qml6-module-qtquick qml6-module-qtqml-workerscript libsecret-1-0 ca-certificates
    libpugixml-dev libsodium-dev libsqlite3-dev libboost1.81-dev
    fonts-dejavu-core fonts-droid-fallback fonts-noto-color-emoji fonts-quicksand fonts-roboto-slab fonts-lobster
    libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool imagemagick
)
if [[ ${1:-} == --lint ]]; then
    packages+=(clang-format-19 clang-tidy-19)
fi

missing=()
for package in "${packages[@]}"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "These packages are missing: ${missing[*]}" >&2
        echo "Installing them needs root, and sudo is not here: run $0 once as root." >&2
        exit 1
    fi
    as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
