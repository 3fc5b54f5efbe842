#pragma once

#include "uefi/Types.h"

// Reads "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" from at most Length characters. The first three groups
// may have any length while their values fit. EFI_NOT_FOUND for any other text, and then *Guid is not written.
EFI_STATUS ParseOwnerGuidText(const CHAR16 *Text, UINTN Length, EFI_GUID *Guid);
