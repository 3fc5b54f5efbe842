// The one way by which the policy changes, and the variables that tell the platform about it.
#pragma once

#include "uefi/Types.h"

// An unsigned time-based write, which the platform accepts only while setup runs. Null or empty data
// deletes the variable; with null, one that does not exist counts as deleted.
EFI_STATUS WritePolicyVariable(const CHAR16 *VariableName, const EFI_GUID *VendorGuid, const void *Data, UINTN DataSize,
                               BOOLEAN Append);

// Replaces the pool buffer *Data, which may be null, by one with the authentication header in front.
// After an error both arguments are as they were.
EFI_STATUS WrapInTimeBasedHeader(UINTN *DataSize, UINT8 **Data);

// These three do their best and report nothing.
void RequestBrowserReset();
void ForceSecureBootDisabled();
void SetVrimPr(BOOLEAN On);  // "VrimPr" exists while the driver is at work. It does not nest.
