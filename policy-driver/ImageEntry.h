#pragma once

#include "uefi/SystemTable.h"

// Where the platform starts the image.
extern "C" EFI_STATUS TamselImageEntry(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable);
