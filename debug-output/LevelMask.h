// The mask that decides which debug messages are written, and the protocol that publishes it.
#pragma once

#include <optional>

#include "uefi/SystemTable.h"

struct DEBUG_LEVEL_MASK_PROTOCOL {
  static constexpr EFI_GUID GUID = "4C8A2451-C207-405B-9694-99EA13251341"_guid;

  UINT64 Revision;
  EFI_STATUS (*GetLevelMask)(DEBUG_LEVEL_MASK_PROTOCOL *This, UINTN *Mask);
  EFI_STATUS (*SetLevelMask)(DEBUG_LEVEL_MASK_PROTOCOL *This, UINTN Mask);
};
static_assert(offsetof(DEBUG_LEVEL_MASK_PROTOCOL, GetLevelMask) == 8);
static_assert(offsetof(DEBUG_LEVEL_MASK_PROTOCOL, SetLevelMask) == 16);

// The first of the image's constructors: it cannot use the global service pointers yet.
EFI_STATUS DebugLevelMaskConstructor(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable);
EFI_STATUS DebugLevelMaskDestructor(EFI_HANDLE ImageHandle, EFI_SYSTEM_TABLE *SystemTable);

// The mask that the two build settings or the platform's HOB fix at load. Without one the CMOS decides.
std::optional<UINT32> FindMaskAtLoad(UINT32 BuildMask, UINT64 BuildEarlyMask, const EFI_SYSTEM_TABLE *SystemTable);

// The current mask, settled first when the task priority allows.
UINT32 QueryDebugLevelMask();
