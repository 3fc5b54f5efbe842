#!/usr/bin/env bash
# Builds OpenSSL's libcrypto for UEFI images: FOLDER/libcrypto.a and FOLDER/include.
# usage: build-openssl.sh FOLDER [TARBALL]      Without a tarball, Debian's is downloaded.
set -euo pipefail

root=$(realpath "$(dirname "$0")/..")
mkdir -p "$1"
folder=$(realpath "$1")
tarball=${2:-$folder/openssl.tar.gz}
runtime=$root/crypto/firmware/CRuntime.h

# The debug and the release build share the folder; whichever comes second finds the work done.
exec 9>"$folder/lock"
flock 9
[[ -n ${2:-} || -f $tarball ]] || "$root/scripts/fetch-openssl.sh" "$tarball"
inputs=$(cat "$0" "$runtime" "$tarball" | sha256sum)
if [[ -f $folder/libcrypto.a && $(cat "$folder/inputs" 2>/dev/null) == "$inputs" ]]; then
  exit 0
fi

rm -rf "$folder"/{source,include,libcrypto.a,inputs}
mkdir -p "$folder/source/libc/sys"
tar -xf "$tarball" -C "$folder/source" --strip-components=1
cp "$runtime" "$folder/source/libc"
cd "$folder/source"
touch libc/{assert,ctype,errno,fcntl,memory,stdio,stdlib,string,strings,time,unistd}.h libc/sys/{stat,time,types}.h

flags=(--target=x86_64-w64-windows-gnu -ffreestanding -nostdlibinc -isystem libc -include libc/CRuntime.h
       -U_WIN32 -U_WIN64 -UWIN32 -UWIN64 -U__MINGW32__ -U__MINGW64__
       -mno-red-zone -mno-stack-arg-probe -fno-stack-protector -fno-unwind-tables -flto -w)

# The driver parses certificates and hashes. Everything else is left out.
without=(asm shared threads stdio sock posix-io dso engine err autoerrinit autoload-config autoalginit async
         atexit filenames module legacy tests ui-console secure-memory pic makedepend
         aria bf blake2 camellia cast chacha cmac cmp cms comp ct des dgram dh dsa ec gost idea md4 mdc2 ocb
         ocsp poly1305 rc2 rc4 rfc3779 rmd160 scrypt seed siphash siv sm2 sm3 sm4 srp ts whirlpool)

build() {
  CC=clang AR=llvm-ar RANLIB=llvm-ranlib CFLAGS=-Oz CPPFLAGS="${flags[*]}" \
    perl Configure UEFI --with-rand-seed=none --prefix=/ --openssldir=/ "${without[@]/#/no-}" &&
    make -s -j"$(nproc)" build_generated &&
    # Flash is scarce, so the library is built for size; only the hash loops are built for speed.
    make -s -j"$(nproc)" CFLAGS=-O2 crypto/sha/libcrypto-lib-{sha1dgst,sha256,sha512}.o &&
    make -s -j"$(nproc)" libcrypto.a
}

unset MAKEFLAGS MFLAGS
build >"$folder/build.log" 2>&1 || { tail -n 30 "$folder/build.log" >&2; exit 1; }

mkdir -p "$folder/include/openssl"
cp include/openssl/*.h "$folder/include/openssl"
cp libcrypto.a LICENSE.txt "$folder"
echo "$inputs" >"$folder/inputs"
cd "$folder"
rm -rf source
