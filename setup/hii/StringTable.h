// One string package, unpacked so that any string is one step away.
#pragma once

#include "setup/Support.h"
#include "uefi/HiiPackage.h"

struct STRING_TABLE {
  BLOB Header;
  std::string Language;
  std::vector<std::optional<STRING>> Strings;  // The string of id n is at n - 1.
};

// Nothing for a malformed package. Fonts are dropped, and of SCSU only the bytes that stand for
// themselves are understood.
std::optional<STRING_TABLE> UnpackStrings(BYTES Package);

BLOB PackStrings(const STRING_TABLE &Table);
