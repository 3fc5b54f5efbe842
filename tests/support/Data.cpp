/*
 * Builds the byte strings that tests feed in or compare with: hex, signature lists, device path
 * nodes and PE images. Builders return new blobs, so pieces can be joined with + and then damaged
 * with Part or Patched.
 */
#include "tests/support/Data.h"

#include <algorithm>
#include <numeric>

BLOB operator+(BLOB First, const BLOB &Second) {
  Append(First, View(Second));
  return First;
}

BLOB Hex(ASCII Digits) {
  BLOB Bytes;
  for (UINTN Index = 0; Index + 1 < Digits.size(); ++Index) {
    if (std::isxdigit(Digits[Index]) != 0) {
      // Index moves once here and once in the loop, past both digits. The two must be adjacent.
      Bytes.push_back(std::stoi(std::string{Digits.substr(Index++, 2)}, nullptr, 16));
    }
  }
  return Bytes;
}

BLOB Counting(UINTN Size, UINT8 First) {
  BLOB Bytes(Size);
  // The counter is a byte, so 255 is followed by 0.
  std::iota(Bytes.begin(), Bytes.end(), First);
  return Bytes;
}

BLOB Part(const BLOB &Bytes, UINTN Offset, UINTN Size) {
  const BYTES Rest = View(Bytes).From(Offset);
  return Copy({Rest.Data, std::min(Rest.Size, Size)});
}

BLOB Patched(BLOB Bytes, UINTN Offset, const BLOB &Patch) {
  for (const UINT8 Byte : Patch) {
    // Patching past the end throws; a blob never grows here.
    Bytes.at(Offset++) = Byte;
  }
  return Bytes;
}

BLOB ListOf(const EFI_GUID &Type, const std::vector<BLOB> &Signatures, const EFI_GUID &Owner) {
  // An owner GUID and the first signature; the others must be as long. Two hashes of 32 bytes make
  // 28 + 2 * 48 = 124. An empty list assumes 32.
  const UINTN Size = 16 + (Signatures.empty() ? 32 : Signatures.front().size());
  BLOB List = Raw(Type) + U32(28 + Size * Signatures.size()) + U32(0) + U32(Size);
  for (const BLOB &Signature : Signatures) {
    List = std::move(List) + Raw(Owner) + Signature;
  }
  return List;
}

BLOB Authenticated(const BLOB &Lists) {
  // A zero time and a 24-byte certificate header with no signature data after it.
  return BLOB(16) + Hex("18000000 0002 F10E 9DD2AF4A DF68 EE49 8AA9347D375665A7") + Lists;
}

BLOB Node(UINT8 Type, UINT8 SubType, const BLOB &Fields) {
  return BLOB{Type, SubType} + U16(4 + Fields.size()) + Fields;
}

BLOB PeImage(UINTN Size, const std::vector<PE_SECTION> &Sections, UINT32 Directories) {
  constexpr UINTN PE = 0x40;
  // 240 for 16 directories, which puts the section table at 0x40 + 24 + 240 = 0x148. Fields not
  // set below keep their counting bytes.
  const UINTN OptionalHeaderSize = 112 + 8 * Directories;
  BLOB Image = Counting(Size, 1);
  const auto Put = [&Image](UINTN Offset, const BLOB &Field) { Image = Patched(std::move(Image), Offset, Field); };
  Put(0, {'M', 'Z'});
  Put(0x3C, U32(PE));
  Put(PE, BLOB{'P', 'E', 0, 0} + U16(0x8664) + U16(Sections.size()));
  Put(PE + 20, U16(OptionalHeaderSize));
  Put(PE + 24, U16(0x20B));
  Put(PE + 84, U32(0x200));
  Put(PE + 132, U32(Directories) + BLOB(8 * UINTN{Directories}));
  for (UINTN Index = 0; Index < Sections.size(); ++Index) {
    Put(PE + 24 + OptionalHeaderSize + 40 * Index + 16, U32(Sections[Index].Size) + U32(Sections[Index].Start));
  }
  return Image;
}

std::optional<STRING> Take(CHAR16 *PoolText) {
  // Frees the text on return, after the string has been copied from it.
  const POOL<CHAR16> Owner{PoolText};
  return PoolText != nullptr ? std::optional<STRING>{PoolText} : std::nullopt;
}

STRING Widen(ASCII Text) { return {Text.begin(), Text.end()}; }

std::string Narrow(TEXT Text) {
  std::string Narrowed;
  for (const CHAR16 Char : Text) {
    Narrowed += Char < 0x80 ? static_cast<char>(Char) : '?';
  }
  return Narrowed;
}
