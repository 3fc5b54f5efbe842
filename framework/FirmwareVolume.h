// Files in the platform's firmware volumes.
#pragma once

#include "framework/Pool.h"

// Reads a section's data, looking first in the volume that holds this image and then in all others.
// EFI_NOT_FOUND when none has it.
EFI_STATUS ReadSectionFromAnyVolume(const EFI_GUID &File, UINT8 SectionType, UINTN Instance, BUFFER *Section);
