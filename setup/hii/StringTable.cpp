#include "setup/hii/StringTable.h"

namespace {

// What the low bits of the eight text block types mean.
constexpr UINT8 BLOCK_HAS_FONT = 0x01;
constexpr UINT8 BLOCK_HAS_COUNT = 0x02;
constexpr UINT8 BLOCK_IS_UCS2 = 0x04;

// Reading beyond the end gives zeros and spoils the package.
struct BLOCK_READER {
  BYTES Rest;
  bool Valid = true;

  void Skip(UINTN Size) {
    Valid = Valid && Size <= Rest.Size;
    Rest = Rest.From(Size);
  }

  template <class T>
  T Take() {
    const T Value = Rest.Read<T>().value_or(0);
    Skip(sizeof(T));
    return Value;
  }

  template <class CHAR>
  STRING TakeText() {
    STRING Text;
    while (const CHAR Char = Take<CHAR>()) {
      Text += Char;
    }
    return Text;
  }

  // The length counts the block type, which has been taken, the second type and itself.
  template <class LENGTH>
  void SkipExtension() {
    Skip(1);
    Skip(Take<LENGTH>() - (2 + sizeof(LENGTH)));
  }
};

void TakeTexts(BLOCK_READER &Reader, UINT8 Type, STRING_TABLE &Table) {
  Reader.Skip((Type & BLOCK_HAS_FONT) != 0 ? 1 : 0);
  for (UINTN Count = (Type & BLOCK_HAS_COUNT) != 0 ? Reader.Take<UINT16>() : 1; Count != 0; --Count) {
    Table.Strings.emplace_back((Type & BLOCK_IS_UCS2) != 0 ? Reader.TakeText<CHAR16>() : Reader.TakeText<UINT8>());
  }
}

void TakeBlock(BLOCK_READER &Reader, UINT8 Type, STRING_TABLE &Table) {
  auto &Strings = Table.Strings;
  switch (Type) {
    case EFI_HII_SIBT_DUPLICATE: {
      const UINTN Original = Reader.Take<EFI_STRING_ID>() - UINTN{1};
      Reader.Valid = Reader.Valid && Original < Strings.size();
      return Strings.push_back(Reader.Valid ? Strings[Original] : std::nullopt);
    }
    case EFI_HII_SIBT_SKIP1:
      return Strings.resize(Strings.size() + Reader.Take<UINT8>());
    case EFI_HII_SIBT_SKIP2:
      return Strings.resize(Strings.size() + Reader.Take<UINT16>());
    case EFI_HII_SIBT_EXT1:
      return Reader.SkipExtension<UINT8>();
    case EFI_HII_SIBT_EXT2:
      return Reader.SkipExtension<UINT16>();
    case EFI_HII_SIBT_EXT4:
      return Reader.SkipExtension<UINT32>();
    default:
      Reader.Valid = Reader.Valid && Type >= EFI_HII_SIBT_STRING_SCSU && Type <= EFI_HII_SIBT_STRINGS_UCS2_FONT;
      return TakeTexts(Reader, Type, Table);
  }
}

}  // namespace

std::optional<STRING_TABLE> UnpackStrings(BYTES Package) {
  const auto Fixed = Package.Read<EFI_HII_STRING_PACKAGE_HDR>();
  const auto Header = Fixed ? Package.Slice(0, Fixed->StringInfoOffset) : std::nullopt;
  const auto Language = Header ? TerminatedAscii(Header->From(sizeof(*Fixed))) : std::nullopt;
  if (!Language) {
    return std::nullopt;
  }
  STRING_TABLE Table{Copy(*Header), std::string{*Language}, {}};
  BLOCK_READER Reader{Package.From(Header->Size)};
  while (const auto Type = Reader.Take<UINT8>()) {
    TakeBlock(Reader, Type, Table);
    if (!Reader.Valid || Table.Strings.size() > UINT16_MAX) {
      return std::nullopt;
    }
  }
  return Reader.Valid ? std::optional{std::move(Table)} : std::nullopt;
}

BLOB PackStrings(const STRING_TABLE &Table) {
  BLOB Package = Table.Header;
  UINT16 Skipped = 0;
  const auto PutSkip = [&] {
    if (Skipped != 0) {
      Package.push_back(EFI_HII_SIBT_SKIP2);
      Append(Package, BytesOf(std::exchange(Skipped, 0)));
    }
  };
  for (const auto &Text : Table.Strings) {
    if (!Text) {
      ++Skipped;
      continue;
    }
    PutSkip();
    Package.push_back(EFI_HII_SIBT_STRING_UCS2);
    Append(Package, TerminatedBytes(*Text));
  }
  PutSkip();
  Package.push_back(EFI_HII_SIBT_END);
  BytesOf(EFI_HII_PACKAGE_HEADER{static_cast<UINT32>(Package.size()), EFI_HII_PACKAGE_STRINGS}).CopyTo(Package.data());
  return Package;
}
