#include "setup/hii/HiiString.h"

#include <algorithm>

#include "setup/hii/HiiDatabase.h"
#include "uefi/HiiString.h"

namespace {

EFI_STATUS FindTable(EFI_HII_HANDLE Handle, const CHAR8 *Language, STRING_TABLE **Table) {
  HII_PACKAGE_LIST *List = FindPackageList(Handle);
  if (Language == nullptr || List == nullptr) {
    return Language == nullptr ? EFI_INVALID_PARAMETER : EFI_NOT_FOUND;
  }
  for (HII_PACKAGE &Package : List->Packages) {
    if (Package.Type == EFI_HII_PACKAGE_STRINGS && Package.Strings.Language == Language) {
      *Table = &Package.Strings;
      return EFI_SUCCESS;
    }
  }
  return EFI_INVALID_LANGUAGE;
}

// An id belongs to the whole list, even while only one language has a text for it.
UINTN HighestId(EFI_HII_HANDLE Handle) {
  UINTN Highest = 0;
  for (const HII_PACKAGE &Package : FindPackageList(Handle)->Packages) {
    Highest = std::max(Highest, Package.Strings.Strings.size());
  }
  return Highest;
}

void Store(STRING_TABLE *Table, UINTN Id, const CHAR16 *Text) {
  Table->Strings.resize(std::max(Table->Strings.size(), Id));
  Table->Strings[Id - 1] = Text;
}

EFI_STATUS NewString(const EFI_HII_STRING_PROTOCOL *, EFI_HII_HANDLE Handle, EFI_STRING_ID *Id, const CHAR8 *Language,
                     const CHAR16 *, const CHAR16 *Text, const EFI_FONT_INFO *) {
  STRING_TABLE *Table = nullptr;
  RETURN_IF_ERROR(Id != nullptr && Text != nullptr ? FindTable(Handle, Language, &Table) : EFI_INVALID_PARAMETER);
  const UINTN NewId = HighestId(Handle) + 1;
  if (NewId > UINT16_MAX) {
    return EFI_OUT_OF_RESOURCES;
  }
  Store(Table, NewId, Text);
  *Id = NewId;
  return EFI_SUCCESS;
}

EFI_STATUS GetString(const EFI_HII_STRING_PROTOCOL *, const CHAR8 *Language, EFI_HII_HANDLE Handle, EFI_STRING_ID Id,
                     CHAR16 *Text, UINTN *Size, EFI_FONT_INFO **Font) {
  STRING_TABLE *Table = nullptr;
  RETURN_IF_ERROR(FindTable(Handle, Language, &Table));
  if (Id == 0 || Id > Table->Strings.size() || !Table->Strings[Id - 1]) {
    return EFI_NOT_FOUND;
  }
  if (Font != nullptr) {
    *Font = nullptr;
  }
  return Deliver(TerminatedBytes(*Table->Strings[Id - 1]), Text, Size);
}

EFI_STATUS SetString(const EFI_HII_STRING_PROTOCOL *, EFI_HII_HANDLE Handle, EFI_STRING_ID Id, const CHAR8 *Language,
                     const CHAR16 *Text, const EFI_FONT_INFO *) {
  STRING_TABLE *Table = nullptr;
  RETURN_IF_ERROR(Text != nullptr ? FindTable(Handle, Language, &Table) : EFI_INVALID_PARAMETER);
  if (Id == 0 || Id > HighestId(Handle)) {
    return EFI_NOT_FOUND;
  }
  Store(Table, Id, Text);
  return EFI_SUCCESS;
}

EFI_STATUS GetLanguages(const EFI_HII_STRING_PROTOCOL *, EFI_HII_HANDLE Handle, CHAR8 *Languages, UINTN *Size) {
  const HII_PACKAGE_LIST *List = FindPackageList(Handle);
  if (List == nullptr) {
    return EFI_NOT_FOUND;
  }
  std::string Tags;
  for (const HII_PACKAGE &Package : List->Packages) {
    if (Package.Type == EFI_HII_PACKAGE_STRINGS) {
      Tags.append(Tags.empty() ? "" : ";").append(Package.Strings.Language);
    }
  }
  return Tags.empty() ? EFI_NOT_FOUND : Deliver(TerminatedBytes(Tags), Languages, Size);
}

constinit EFI_HII_STRING_PROTOCOL mProtocol{NewString, GetString, SetString, GetLanguages, Unsupported};

}  // namespace

EFI_STATUS InstallHiiString() { return ProvideProtocol(&mProtocol); }
