// Small HII packages, written out by hand.
#pragma once

#include "tests/support/Data.h"
#include "uefi/HiiPackage.h"

constexpr EFI_GUID SOME_FORM_SET = "F0F0F0F0-0102-0304-0506-0708090A0B0C"_guid;

BLOB Package(UINT8 Type, const BLOB &Contents);
BLOB PackageList(const BLOB &Packages);

// Blocks is closed with an end block here.
BLOB StringPackageOf(const std::string &Language, const BLOB &Blocks);
BLOB TextBlocks(const std::vector<STRING> &Texts);

BLOB Op(UINT8 Code, const BLOB &Fields = {});
BLOB Scoped(UINT8 Code, const BLOB &Fields, const BLOB &Contents);
BLOB FormsPackageOf(const BLOB &Contents, const EFI_GUID &Guid = SOME_FORM_SET);  // Titled with string 1.
BLOB FormOf(UINT16 Id, const BLOB &Contents);                                     // Likewise.
BLOB LabelOf(UINT16 Number);

// Null when the database refuses.
EFI_HII_HANDLE Register(const BLOB &Packages, EFI_HANDLE Driver = nullptr);
BLOB Exported(EFI_HII_HANDLE Handle);

// Nothing when the language lacks it.
std::optional<STRING> StringIn(EFI_HII_HANDLE Handle, const CHAR8 *Language, EFI_STRING_ID Id);
