/*
 * Encodes string and form packages byte by byte and passes them to the HII protocols. Op and
 * Scoped make the form opcodes, Package adds the package header, and Register wraps the result in
 * a list before handing it over. Exported and StringIn read the database back.
 */
#include "tests/support/Hii.h"

#include "uefi/HiiDatabase.h"
#include "uefi/HiiString.h"

// The length counts its own header and has 24 bits; the type fills the fourth byte.
BLOB Package(UINT8 Type, const BLOB &Contents) { return Part(U32(4 + Contents.size()), 0, 3) + BLOB{Type} + Contents; }

BLOB PackageList(const BLOB &Packages) {
  return Raw(SOME_FORM_SET) + U32(24 + Packages.size()) + Packages + Hex("04 00 00 DF");
}

BLOB StringPackageOf(const std::string &Language, const BLOB &Blocks) {
  // 46 fixed bytes, the language and its terminator: 49 for "en". It is written twice because the
  // blocks start right after the header.
  const BLOB HeaderSize = U32(47 + Language.size());
  return Package(4, HeaderSize + HeaderSize + BLOB(32) + U16(1) + Terminated(Language) + Blocks + BLOB{0});
}

BLOB TextBlocks(const std::vector<STRING> &Texts) {
  BLOB Blocks;
  for (const STRING &Text : Texts) {
    Blocks = std::move(Blocks) + BLOB{0x14} + Terminated(Text);
  }
  return Blocks;
}

// The length has seven bits, as the top one marks a scope, so Fields may have at most 125 bytes.
BLOB Op(UINT8 Code, const BLOB &Fields) { return BLOB{Code, static_cast<UINT8>(2 + Fields.size())} + Fields; }

BLOB Scoped(UINT8 Code, const BLOB &Fields, const BLOB &Contents) {
  // 0x82 is the scope bit plus the two header bytes. Contents are not counted; the closing 0x29
  // ends them.
  return BLOB{Code, static_cast<UINT8>(0x82 + Fields.size())} + Fields + Contents + Op(0x29);
}

BLOB FormsPackageOf(const BLOB &Contents, const EFI_GUID &Guid) {
  return Package(2, Scoped(0x0E, Raw(Guid) + U16(1) + U16(0) + BLOB{0}, Contents));
}

BLOB FormOf(UINT16 Id, const BLOB &Contents) { return Scoped(0x01, U16(Id) + U16(1), Contents); }

BLOB LabelOf(UINT16 Number) { return Hex("5F 15 35170B0F A087 9341 B266538C38AF48CE 00") + U16(Number); }

EFI_HII_HANDLE Register(const BLOB &Packages, EFI_HANDLE Driver) {
  const auto *Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  const BLOB List = PackageList(Packages);
  // Stays null on refusal, which is how callers learn of it, since the status is dropped.
  EFI_HII_HANDLE Handle = nullptr;
  Database->NewPackageList(Database, reinterpret_cast<const EFI_HII_PACKAGE_LIST_HEADER *>(List.data()), Driver,
                           &Handle);
  return Handle;
}

BLOB Exported(EFI_HII_HANDLE Handle) {
  const auto *Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  UINTN Size = 0;
  // With no room offered, this call just reports the size.
  Database->ExportPackageLists(Database, Handle, &Size, nullptr);
  BLOB List(Size);
  Database->ExportPackageLists(Database, Handle, &Size, reinterpret_cast<EFI_HII_PACKAGE_LIST_HEADER *>(List.data()));
  return List;
}

std::optional<STRING> StringIn(EFI_HII_HANDLE Handle, const CHAR8 *Language, EFI_STRING_ID Id) {
  const auto *Strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  CHAR16 Text[1024];
  UINTN Size = sizeof(Text);
  return EFI_ERROR(Strings->GetString(Strings, Language, Handle, Id, Text, &Size, nullptr))
             ? std::nullopt
             : std::optional<STRING>{Text};
}
