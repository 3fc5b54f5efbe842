// The HII Database protocol, and the package lists behind it.
#pragma once

#include "setup/hii/StringTable.h"

struct HII_PACKAGE {
  UINT8 Type;
  BLOB Bytes;            // Any package but a string package.
  STRING_TABLE Strings;  // A string package.
};

struct HII_PACKAGE_LIST {
  EFI_GUID Guid;
  EFI_HANDLE Driver;
  std::vector<HII_PACKAGE> Packages;  // Without the end package.
};

// Starts with no lists.
EFI_STATUS InstallHiiDatabase();

// Null for a handle that the database does not hold.
HII_PACKAGE_LIST *FindPackageList(EFI_HII_HANDLE Handle);

// The packages of a list, its end package left out. Nothing when the list is malformed.
std::optional<std::vector<BYTES>> SplitPackageList(BYTES List);
