#pragma once

#include "uefi/HiiPackage.h"

struct EFI_FONT_INFO;

struct EFI_HII_STRING_PROTOCOL {
  static constexpr EFI_GUID GUID = "0FD96974-23AA-4CDC-B9CB-98D17750322A"_guid;

  EFI_STATUS (*NewString)(const EFI_HII_STRING_PROTOCOL *This, EFI_HII_HANDLE List, EFI_STRING_ID *StringId,
                          const CHAR8 *Language, const CHAR16 *LanguageName, const CHAR16 *String,
                          const EFI_FONT_INFO *Font);
  EFI_STATUS (*GetString)(const EFI_HII_STRING_PROTOCOL *This, const CHAR8 *Language, EFI_HII_HANDLE List,
                          EFI_STRING_ID StringId, CHAR16 *String, UINTN *Size, EFI_FONT_INFO **Font);
  EFI_STATUS (*SetString)(const EFI_HII_STRING_PROTOCOL *This, EFI_HII_HANDLE List, EFI_STRING_ID StringId,
                          const CHAR8 *Language, const CHAR16 *String, const EFI_FONT_INFO *Font);
  EFI_STATUS (*GetLanguages)(const EFI_HII_STRING_PROTOCOL *This, EFI_HII_HANDLE List, CHAR8 *Languages, UINTN *Size);
  UNUSED_MEMBER GetSecondaryLanguages;
};
static_assert(offsetof(EFI_HII_STRING_PROTOCOL, NewString) == 0);
static_assert(offsetof(EFI_HII_STRING_PROTOCOL, GetString) == 8);
static_assert(offsetof(EFI_HII_STRING_PROTOCOL, SetString) == 16);
static_assert(offsetof(EFI_HII_STRING_PROTOCOL, GetLanguages) == 24);
static_assert(sizeof(EFI_HII_STRING_PROTOCOL) == 40);
