// The add-in firmware images that the platform's image verification met on this boot.
#pragma once

#include "crypto/Hash.h"
#include "uefi/HiiPackage.h"
#include "uefi/ImageExecution.h"
#include "uefi/Platform.h"

struct FIRMWARE_IMAGE_ENTRY {
  CHAR16 *Name;
  EFI_STRING_ID StringId;  // The caller's to set.
  UINT8 Digest[SHA256_DIGEST_SIZE];
};

// Gives the module's own list, which is built once. While the platform lacks the table or the naming
// protocol the list is empty, and the next call tries again.
void GetFirmwareImageList(FIRMWARE_IMAGE_ENTRY **List, UINTN *Count);

// Drops a record that is malformed, has no SHA-256 digest or repeats an entry.
void AddFirmwareImageRecord(const EFI_IMAGE_EXECUTION_INFO *Record, PLATFORM_DEVICE_NAME_PROTOCOL *Naming);

void ReleaseFirmwareImageList();
