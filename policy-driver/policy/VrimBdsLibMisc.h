#pragma once

#include "uefi/Types.h"

// A new pool buffer with the variable's data, or null and size 0. Without memory *Size is not written.
UINT8 *ReadVariableWithSize(const CHAR16 *VariableName, const EFI_GUID *VendorGuid, UINTN *Size);
