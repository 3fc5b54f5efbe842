// Package lists and configuration strings. Every text that a routine returns is the caller's to free.
#pragma once

#include <initializer_list>

#include "uefi/HiiPackage.h"

// The start of a compiled HII resource; one or more packages follow.
struct [[gnu::packed]] HII_PACKAGE_BLOCK {
  UINT32 Length;  // Counts its own four bytes.
};

// Registers the blocks' packages as one list. Null when there are none or the list is refused.
EFI_HII_HANDLE AddPackageListToDatabase(const EFI_GUID *PackageListGuid, EFI_HANDLE DeviceHandle,
                                        std::initializer_list<const HII_PACKAGE_BLOCK *> Blocks);

void RemovePackageListFromDatabase(EFI_HII_HANDLE HiiHandle);

// "GUID=...&NAME=...&PATH=...", with an empty value for each null argument.
CHAR16 *BuildConfigHeader(const EFI_GUID *Guid, const CHAR16 *Name, EFI_HANDLE DriverHandle);

// Lowers the hexadecimal digits of every value in place; keys stay as they are.
CHAR16 *LowerCaseConfigValues(CHAR16 *ConfigString);

// Whether both strings have the same piece from the start marker up to the stop marker.
BOOLEAN CompareConfigSubstrings(const CHAR16 *FirstString, const CHAR16 *SecondString, const CHAR16 *StartSearchString,
                                const CHAR16 *StopSearchString);

// Whether the header names this varstore. A null argument, and the path, are not compared.
BOOLEAN ConfigHeaderMatches(const CHAR16 *ConfigHdr, const EFI_GUID *Guid, const CHAR16 *Name);

CHAR16 *BlockToConfigResponse(const CHAR16 *ConfigRequest, const UINT8 *Block, UINTN BlockSize);

// Hands Results to the browser and returns them; with null, returns a new copy of the browser's data.
CHAR16 *ExchangeBrowserData(const EFI_GUID *Guid, const CHAR16 *Name, CHAR16 *Results);

// Overwrites the browser's uncommitted copy of a varstore, so that the open form sees the new values:
// all of it, or what RequestElement ("&OFFSET=...&WIDTH=...") names.
BOOLEAN PushVarstoreToBrowser(const EFI_GUID *Guid, const CHAR16 *Name, UINTN BufferSize, const UINT8 *Buffer,
                              const CHAR16 *RequestElement);
