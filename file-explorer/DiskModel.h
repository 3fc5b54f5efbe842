#pragma once

#include "uefi/Types.h"

// Names a USB disk by its INQUIRY data or else its product string, and any other disk as the driver
// of its PCI controller does. *ModelName is a new pool text without trailing blanks, or null on failure.
EFI_STATUS GetDiskModelName(EFI_HANDLE DiskHandle, CHAR16 **ModelName);
