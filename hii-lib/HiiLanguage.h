// The strings of a registered package list, by language. Returned texts are the caller's to free.
#pragma once

#include "framework/Pool.h"
#include "uefi/HiiString.h"

// The tags of the list's string packages, separated by ";". Null on any failure.
CHAR8 *ListPackageLanguages(EFI_HII_HANDLE HiiHandle);

// Sets the text in the given languages, or with null in all that people read. An id of 0 asks for a
// new one. Returns the id, or 0 on failure.
EFI_STRING_ID StoreHiiString(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID StringId, const CHAR16 *String,
                             const CHAR8 *SupportedLanguages);

// The text in Language if the list has that, else in the platform's language, else in the list's first.
CHAR16 *FetchHiiString(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID StringId, const CHAR8 *Language);

// The text in exactly this language. EFI_NOT_FOUND when the protocol gives none, for whatever reason.
EFI_STATUS ReadHiiString(EFI_HII_HANDLE HiiHandle, EFI_STRING_ID StringId, const CHAR8 *Language, POOL<CHAR16> *Text);
