// The stand-in for a platform's setup: everything that a driver with forms needs around it.
#pragma once

#include "setup/platform/FirmwareVolume.h"
#include "setup/platform/PolicyStore.h"
#include "uefi/HiiPackage.h"

EFI_STATUS InstallPlatformServices(POLICY_STORAGE Variables, FIRMWARE_FILE_SOURCE Defaults);

EFI_STATUS SetPlatformLanguage(ASCII Tag);

// Starts a loaded driver and connects the devices that it creates.
EFI_STATUS StartDriver(EFI_HANDLE Image);

// The first package list that has forms, or null.
EFI_HII_HANDLE FindFormsToShow();

bool IsResetRequired();
