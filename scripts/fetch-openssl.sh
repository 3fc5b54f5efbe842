#!/usr/bin/env bash
# Downloads the upstream tarball of Debian's OpenSSL source package. apt checks it against the
# signed index, and works in a private folder so that the system's set-up stays untouched.
# usage: fetch-openssl.sh TARBALL
set -euo pipefail

tarball=$(realpath -m "$1")
command -v apt-get >/dev/null ||
  { echo "No apt-get here: set TAMSEL_OPENSSL_TARBALL to an OpenSSL 3.0 tarball." >&2; exit 1; }

private=$(mktemp -d)
trap 'rm -rf "$private"' EXIT
cd "$private"
mkdir -p parts lists/partial cache
touch sources.list

# Every binary source of this system, turned into its source twin.
shopt -s nullglob
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [[ ! -f $file ]] || sed -n 's/^deb[[:space:]]/deb-src /p' "$file" >>sources.list
done
for file in /etc/apt/sources.list.d/*.sources; do
  sed 's/^Types:.*/Types: deb-src/' "$file" >"parts/${file##*/}"
done

apt=(apt-get -qq -o Dir::Etc::SourceParts="$private/parts" -o Dir::Etc::SourceList="$private/sources.list"
     -o Dir::State::Lists="$private/lists" -o Dir::Cache="$private/cache" -o APT::Sandbox::User="$(id -un)")
# Third-party sources often have no source index; only a failed download matters.
"${apt[@]}" update >update.log 2>&1 || true
"${apt[@]}" source --tar-only --download-only openssl || { cat update.log >&2; exit 1; }

found=(openssl_3.0.*.orig.tar.gz)
((${#found[@]} == 1)) ||
  { echo "This system's OpenSSL is not of the 3.0 series: set TAMSEL_OPENSSL_TARBALL." >&2; exit 1; }
mv "${found[0]}" "$tarball"
