// Test data, put together byte by byte and without the product's help.
#pragma once

#include "setup/Support.h"
#include "uefi/SignatureList.h"

constexpr EFI_GUID SOME_OWNER = "0BADCAFE-1111-2222-3333-444455556666"_guid;

BLOB operator+(BLOB First, const BLOB &Second);

// Pairs of digits; anything else between them is ignored.
BLOB Hex(ASCII Digits);

template <class T>
BLOB Raw(const T &Value) {
  return Copy(BytesOf(Value));
}

inline BLOB U16(UINTN Value) { return Raw(static_cast<UINT16>(Value)); }
inline BLOB U32(UINTN Value) { return Raw(static_cast<UINT32>(Value)); }
inline BLOB U64(UINT64 Value) { return Raw(Value); }
inline BLOB Terminated(const STRING &Text) { return Copy(TerminatedBytes(Text)); }
inline BLOB Terminated(const std::string &Text) { return Copy(TerminatedBytes(Text)); }

// Bytes that count up from First.
BLOB Counting(UINTN Size, UINT8 First = 0);

BLOB Part(const BLOB &Bytes, UINTN Offset, UINTN Size = SIZE_MAX);
BLOB Patched(BLOB Bytes, UINTN Offset, const BLOB &Patch);

BLOB ListOf(const EFI_GUID &Type, const std::vector<BLOB> &Signatures, const EFI_GUID &Owner = SOME_OWNER);
BLOB Authenticated(const BLOB &Lists);

BLOB Node(UINT8 Type, UINT8 SubType, const BLOB &Fields = {});
inline BLOB EndNode() { return Node(0x7F, 0xFF); }
inline BLOB PciNode(UINT8 Device, UINT8 Function = 0) { return Node(1, 1, {Function, Device}); }

struct PE_SECTION {
  UINT32 Start;
  UINT32 Size;
};

// An x64 image of Size counting bytes. Its PE header is at 0x40 and its headers end at 0x200.
BLOB PeImage(UINTN Size, const std::vector<PE_SECTION> &Sections, UINT32 Directories = 16);

// A pool text as a string, freed; nothing for null.
std::optional<STRING> Take(CHAR16 *PoolText);

STRING Widen(ASCII Text);
std::string Narrow(TEXT Text);  // For messages; anything beyond ASCII becomes "?".
