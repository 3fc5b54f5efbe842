// Assembling one language's string package at compile time.
#pragma once

#include <span>
#include <string_view>

#include "policy-driver/forms/Assemble.h"
#include "policy-driver/forms/StringIds.h"

struct STRING_TEXT {
  EFI_STRING_ID Id;
  std::u16string_view Text;
};

struct LANGUAGE {
  std::string_view Tag;
  std::span<const STRING_TEXT> Texts;  // By rising id. The ids between them are skipped.
};

// Hands the package's bytes to Put one by one.
constexpr void WriteStringPackage(const LANGUAGE &Language, UINT32 Length, auto Put) {
  const auto PutNumber = [&Put](auto Number) {
    for (UINTN Byte = 0; Byte < sizeof(Number); ++Byte) {
      Put(static_cast<UINT8>(Number >> 8 * Byte));
    }
  };
  const auto PutText = [&PutNumber]<class CHAR>(std::basic_string_view<CHAR> Text) {
    for (const CHAR Char : Text) {
      PutNumber(Char);
    }
    PutNumber(CHAR{});
  };

  const UINT32 HeaderSize = sizeof(EFI_HII_STRING_PACKAGE_HDR) + Language.Tag.size() + 1;
  PutNumber(PackageHeader(EFI_HII_PACKAGE_STRINGS, Length));
  PutNumber(HeaderSize);
  PutNumber(HeaderSize);  // The first block follows the header.
  for (UINTN Byte = 0; Byte < sizeof(EFI_HII_STRING_PACKAGE_HDR::LanguageWindow); ++Byte) {
    Put(0);
  }
  PutNumber(EFI_STRING_ID{STR_LANGUAGE_NAME});
  PutText(Language.Tag);

  EFI_STRING_ID NextId = 1;
  for (const auto &[Id, Text] : Language.Texts) {
    if (Id < NextId) {
      __builtin_trap();  // A text out of order does not compile.
    }
    if (Id > NextId) {
      Put(EFI_HII_SIBT_SKIP2);
      PutNumber(static_cast<UINT16>(Id - NextId));
    }
    Put(EFI_HII_SIBT_STRING_UCS2);
    PutText(Text);
    NextId = Id + 1;
  }
  Put(EFI_HII_SIBT_END);
}

consteval UINT32 StringPackageLength(const LANGUAGE &Language) {
  UINT32 Length = 0;
  WriteStringPackage(Language, 0, [&Length](UINT8) { ++Length; });
  return Length;
}

template <const LANGUAGE &OF>
consteval auto StringPackage() {
  BYTE_ARRAY<StringPackageLength(OF)> Package{};
  WriteStringPackage(OF, Package.size(), [Next = Package.data()](UINT8 Byte) mutable { *Next++ = Byte; });
  return Package;
}
