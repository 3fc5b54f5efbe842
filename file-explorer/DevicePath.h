#pragma once

#include "uefi/DevicePath.h"

// One line of text for a path, which may be null: the platform's conversion if it has one, else our
// own forms, which are not the standard's. The caller frees it. Null when the platform gives no text
// or there is no memory.
CHAR16 *DevicePathToDisplayText(const EFI_DEVICE_PATH_PROTOCOL *DevicePath);
