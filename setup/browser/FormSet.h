// A form set as the browser holds it: its opcodes, its texts and its uncommitted values.
#pragma once

#include <span>

#include "setup/browser/OpCodes.h"
#include "uefi/HiiConfigAccess.h"

struct VARSTORE {
  EFI_VARSTORE_ID Id;
  EFI_GUID Guid;
  STRING Name;
  STRING ConfigHeader;
  BLOB Values;  // The browser's own copy.
};

// Where a value is kept.
struct STORAGE {
  EFI_VARSTORE_ID Store = 0;
  UINT16 Offset = 0;
  UINTN Width = 0;
};

struct FORM_SET {
  EFI_HII_HANDLE Handle = nullptr;
  EFI_GUID Guid{};
  EFI_STRING_ID Title = 0;
  EFI_FORM_ID FirstForm = 0;
  BLOB OpCodes;  // What stands in the form set's scope.
  std::vector<VARSTORE> Stores;
  std::string Language;
  std::string FallbackLanguage;
  const EFI_HII_CONFIG_ACCESS_PROTOCOL *Driver = nullptr;
};

// Opens the list's form set with this GUID, or with null its first, and fetches its varstores from the driver.
EFI_STATUS OpenFormSet(EFI_HII_HANDLE Handle, const EFI_GUID *Guid, FORM_SET *Set);

// Reads the opcodes from the database again.
EFI_STATUS ReloadFormSet(FORM_SET &Set);

// Hands every varstore back to the driver.
EFI_STATUS SubmitFormSet(const FORM_SET &Set);

// A varstore as configuration text without its header, and back.
EFI_STATUS ExportValues(const VARSTORE &Store, STRING *Body);
EFI_STATUS ImportValues(VARSTORE &Store, TEXT Body);

// Empty when the storage does not lie inside a varstore.
std::span<UINT8> ValueAt(FORM_SET &Set, const STORAGE &Storage);

// Of width 0 for anything but a question with a value.
STORAGE StorageOf(const OPCODE &Question);

// Empty when no language has it.
STRING TextOf(const FORM_SET &Set, EFI_STRING_ID Id);

// Puts a text into the package list, under *Id or, while that is 0, under a new id.
EFI_STATUS StoreText(const FORM_SET &Set, const STRING &Text, EFI_STRING_ID *Id);
