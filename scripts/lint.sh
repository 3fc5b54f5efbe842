#!/usr/bin/env bash
# Checks the formatting, the direction of the includes and clang-tidy. With --format it mends the first.
set -euo pipefail
cd "$(dirname "$0")/.."

house=(uefi framework crypto debug-output hii-lib file-explorer policy-driver)
mapfile -t files < <(find "${house[@]}" setup tests -name '*.h' -o -name '*.cpp' | sort)

if [[ ${1:-} == --format ]]; then
  exec clang-format -i "${files[@]}"
fi
clang-format --dry-run --Werror "${files[@]}"
# The formatter keeps a break between a member's name and its arguments, which then read like a macro call.
if grep -nP '^\s*EFI_STATUS\(\*' "${files[@]}"; then
  echo 'Write "EFI_STATUS (*Name)(" on one line; the formatter wraps the rest.' >&2
  exit 1
fi

# includes_only FOLDER ALLOWED...
includes_only() {
  local folder=$1 IFS='|'
  if grep -rnP "^#include \"(?!($*)/)" "$folder"; then
    echo "$folder/ may include only: $*" >&2
    exit 1
  fi
}
for index in "${!house[@]}"; do
  includes_only "${house[index]}" "${house[@]:0:index}"
done
# Inside the driver: the pages stand on the other two, and no screen gets into the policy's bytes.
includes_only policy-driver/pages uefi framework crypto debug-output hii-lib file-explorer policy-driver/{policy,forms}
includes_only policy-driver/policy uefi framework crypto debug-output
includes_only policy-driver/forms uefi framework hii-lib
includes_only setup uefi framework

# Each source is checked as it is compiled: for the host, unless only an image can run it.
for file in "${files[@]}"; do
  case $file in
    *.h) ;;
    tests/firmware/*) echo build/host "$file" ;;
    */firmware/* | tests/qemu/*) echo build/debug "$file" ;;
    *) echo build/host "$file" ;;
  esac
done | xargs -P "$(nproc)" -L 1 clang-tidy --quiet -p 2> >(grep -v 'warnings\? generated' >&2)
