// Recognising the USB devices that the platform's remote-management controller attaches.
#pragma once

#include "uefi/DevicePath.h"

// Whether the volume lies under a path that the platform lists and its disk is one of the controller's models.
BOOLEAN IsRemoteManagementMedia(const EFI_DEVICE_PATH_PROTOCOL *VolumePath);

BOOLEAN IsOnListedPlatformPath(const EFI_DEVICE_PATH_PROTOCOL *DevicePath);

BOOLEAN DevicePathHasPrefix(const EFI_DEVICE_PATH_PROTOCOL *DevicePath, const EFI_DEVICE_PATH_PROTOCOL *Prefix);
