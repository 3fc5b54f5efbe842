#pragma once

#include "setup/Support.h"

// Gives a file's one raw section, or nothing when there is no such file.
using FIRMWARE_FILE_SOURCE = std::optional<BLOB> (*)(const EFI_GUID &File);

// A Firmware Volume 2 protocol that can only read sections.
EFI_STATUS InstallFirmwareVolume(FIRMWARE_FILE_SOURCE Source);
