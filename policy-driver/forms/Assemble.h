// Putting bytes together at compile time.
#pragma once

#include <array>
#include <bit>

#include "uefi/Types.h"

template <UINTN SIZE>
using BYTE_ARRAY = std::array<UINT8, SIZE>;

// The bytes of the pieces, back to back. A piece is a packed record, a number or an array.
template <class... PIECES>
constexpr auto Join(const PIECES &...Pieces) {
  BYTE_ARRAY<(sizeof(PIECES) + ...)> Joined{};
  UINT8 *Next = Joined.data();
  const auto Append = [&Next](const auto &Piece) {
    for (const UINT8 Byte : std::bit_cast<BYTE_ARRAY<sizeof(Piece)>>(Piece)) {
      *Next++ = Byte;
    }
  };
  (Append(Pieces), ...);
  return Joined;
}

// An EFI_HII_PACKAGE_HEADER; its bit-fields cannot be turned into bytes at compile time.
constexpr UINT32 PackageHeader(UINT8 Type, UINT32 Length) { return Length | Type << 24; }

// An HII_PACKAGE_BLOCK of these packages.
constexpr auto PackageBlock(const auto &...Packages) {
  return Join(static_cast<UINT32>(sizeof(UINT32) + (sizeof(Packages) + ...)), Packages...);
}
