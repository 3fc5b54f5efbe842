#!/usr/bin/env bash
# Installs the Debian packages that a job needs and that are missing.
# usage: install-packages.sh script|image|run|test
set -euo pipefail

script=(python3)
image=(clang lld llvm cmake ninja-build make perl g++-mingw-w64-x86-64-win32)
run=("${image[@]}" "${script[@]}" openssl qemu-system-x86 u-boot-qemu mtools fdisk)
test=("${run[@]}" libssl-dev libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
      clang-format clang-tidy pesign osslsigncode sbsigntool python3-pyte)

fail() { echo "$*" >&2; exit 1; }

case "${1:-}" in
  script | image | run | test) declare -n wanted=$1 ;;
  *) fail "usage: $0 script|image|run|test" ;;
esac

# On another system the tools are the user's to provide; the build names the first one it misses.
command -v dpkg-query >/dev/null || exit 0

missing=()
for package in "${wanted[@]}"; do
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
    missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || fail "Please install these packages as root: ${missing[*]}"
  as_root=(sudo)
fi

echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get -qq update || true # An unrelated source may be down; the next step decides.
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}" ||
  fail "Could not install: ${missing[*]}"
