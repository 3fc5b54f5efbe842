// Firmware Volume 2, from the Platform Initialization standard.
#pragma once

#include "uefi/Types.h"

constexpr UINT8 EFI_SECTION_RAW = 0x19;

struct EFI_FIRMWARE_VOLUME2_PROTOCOL {
  static constexpr EFI_GUID GUID = "220E73B6-6BDB-4413-8405-B974B108619A"_guid;

  UNUSED_MEMBER GetVolumeAttributes, SetVolumeAttributes, ReadFile;
  // With *Buffer null, the volume allocates the buffer from the pool.
  EFI_STATUS (*ReadSection)(const EFI_FIRMWARE_VOLUME2_PROTOCOL *This, const EFI_GUID *File, UINT8 SectionType,
                            UINTN Instance, void **Buffer, UINTN *Size, UINT32 *AuthenticationStatus);
  UNUSED_MEMBER WriteFile, GetNextFile;
  UINT32 KeySize;
  EFI_HANDLE ParentHandle;
  UNUSED_MEMBER GetInfo, SetInfo;
};
static_assert(offsetof(EFI_FIRMWARE_VOLUME2_PROTOCOL, ReadSection) == 24);
static_assert(sizeof(EFI_FIRMWARE_VOLUME2_PROTOCOL) == 80);
